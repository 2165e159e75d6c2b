/*
 * Keeps the installed content and serves each kind as a map keyed by a hash of the asset's name.
 * InstallContent takes over a new set and drops the cached maps; the accessors build theirs
 * through Build on first use and return the cached one afterwards. The maps point into the
 * installed set, so a map or asset pointer obtained earlier must not be used after InstallContent.
 * Callers also have to expect null, which they get when names or keys clash.
 */
#include "state/ContentCatalogue.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "platform/base/Log.h"

namespace {

ContentSet installed;

// No value means not built yet; an empty map is a finished result for a kind without assets.
std::optional<CatalogueMap<ScriptableItem>> itemCache;
std::optional<CatalogueMap<ScriptableBuilding>> buildingCache;
std::optional<CatalogueMap<ScriptableResearch>> researchCache;
std::optional<CatalogueMap<ScriptableQuest>> questCache;

constexpr const char kItemDuplicate[] =
    "Resources folder contains multiple ScriptableItems with the name {}. If you are using subfolders "
    "like 'Warrior/Ring' and 'Archer/Ring', then rename them to 'Warrior/(Warrior)Ring' and "
    "'Archer/(Archer)Ring' instead.";
constexpr const char kQuestDuplicate[] =
    "Resources folder contains multiple ScriptableQuests with the name {}. If you are using subfolders "
    "like 'Warrior/BeginnerQuest' and 'Archer/BeginnerQuest', then rename them to "
    "'Warrior/(Warrior)BeginnerQuest' and 'Archer/(Archer)BeginnerQuest' instead.";

std::string WithName(const std::string& pattern, const std::string& name) {
    std::string text = pattern;
    // Fills the first {} only. The pattern must contain one: otherwise find returns npos and
    // replace throws.
    text.replace(text.find("{}"), 2, name);
    return text;
}

// Builds the map of a kind, or leaves the cache missing (and logs) when names repeat or two
// names share a key, so the next call tries again.
template <class T, class Owned>
const CatalogueMap<T>* Build(std::optional<CatalogueMap<T>>& cache, const std::vector<Owned>& assets,
                             std::string (*duplicateMessage)(const std::string&)) {
    if (cache) return &*cache;
    // Repeated names are looked for first, so that all of them are logged in one go and the key
    // check below deals only with different names.
    auto duplicates = Extensions::FindDuplicates(assets, [](const Owned& asset) { return asset->name; });
    if (!duplicates.empty()) {
        for (const std::string& name : duplicates) Log::Error(duplicateMessage(name));
        return nullptr;
    }
    CatalogueMap<T> map;
    std::unordered_map<int32_t, const std::string*> keys;
    for (const Owned& asset : assets) {
        int32_t key = Extensions::GetStableHashCode(asset->name);
        // Two different names can still hash to the same key. The stored pointer to the first name
        // lets the message give both; building stops at the first such pair.
        auto [at, inserted] = keys.emplace(key, &asset->name);
        if (!inserted) {
            Log::Error("An item with the same key has already been added. Key: " + std::to_string(key) +
                       " (" + *at->second + ", " + asset->name + ")");
            return nullptr;
        }
        map.emplace_back(key, asset.get());
    }
    cache = std::move(map);
    return &*cache;
}

// Appends the UTF-16 code units of one code point.
template <class F>
void ForEachUtf16Unit(const std::string& text, F f) {
    size_t i = 0;
    while (i < text.size()) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        uint32_t cp;
        size_t length;
        if (c < 0x80) {
            cp = c;
            length = 1;
        } else if ((c >> 5) == 0x6) {
            cp = c & 0x1F;
            length = 2;
        } else if ((c >> 4) == 0xE) {
            cp = c & 0x0F;
            length = 3;
        } else if ((c >> 3) == 0x1E) {
            cp = c & 0x07;
            length = 4;
        } else {
            f(0xFFFD);
            ++i;
            continue;
        }  // stray byte: the replacement character, as decoders do
        // A sequence cut off by the end of the text gives one replacement character and ends the
        // walk.
        if (i + length > text.size()) {
            f(0xFFFD);
            break;
        }
        // Each following byte adds its low 6 bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
        // 0xE9.
        for (size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (cp >= 0x10000) {
            // Beyond 16 bits a code point becomes a surrogate pair: 0x1F600 leaves 0xF600, whose
            // upper bits give 0xD83D and lower ten bits 0xDE00.
            cp -= 0x10000;
            f(static_cast<uint16_t>(0xD800 + (cp >> 10)));
            f(static_cast<uint16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            f(static_cast<uint16_t>(cp));
        }
    }
}

}  // namespace

std::string DuplicateAssetMessage(const std::string& name) {
    return WithName(kItemDuplicate, name);
}

std::string DuplicateQuestMessage(const std::string& name) {
    return WithName(kQuestDuplicate, name);
}

void InstallContent(ContentSet content) {
    installed = std::move(content);
    // The maps hold plain pointers to the former assets, so all four must go along with the set.
    itemCache.reset();
    buildingCache.reset();
    researchCache.reset();
    questCache.reset();
}

const ContentSet& InstalledContent() {
    return installed;
}

const CatalogueMap<ScriptableItem>* ScriptableItem::All() {
    return Build<ScriptableItem>(itemCache, installed.items, DuplicateAssetMessage);
}

const CatalogueMap<ScriptableBuilding>* ScriptableBuilding::dict() {
    return Build<ScriptableBuilding>(buildingCache, installed.buildings, DuplicateAssetMessage);
}

const CatalogueMap<ScriptableResearch>* ScriptableResearch::dict() {
    return Build<ScriptableResearch>(researchCache, installed.researches, DuplicateAssetMessage);
}

const CatalogueMap<ScriptableQuest>* ScriptableQuest::dict() {
    return Build<ScriptableQuest>(questCache, installed.quests, DuplicateQuestMessage);
}

namespace Extensions {

// Starts at 23 and takes h * 31 + unit for each UTF-16 unit: "a" gives 23 * 31 + 97 = 810. The sum
// is unsigned because it is meant to wrap, which is undefined for signed integers. Changing either
// constant or the unit size changes the keys of the maps.
int32_t GetStableHashCode(const std::string& utf8Text) {
    uint32_t h = 23;
    ForEachUtf16Unit(utf8Text, [&h](uint16_t unit) { h = h * 31u + unit; });
    return static_cast<int32_t>(h);
}

}  // namespace Extensions
