#include "state/content/ContentReader.h"

#include <cmath>
#include <limits>
#include <utility>

#include "state/content/NearestName.h"

namespace fs = std::filesystem;

ContentReader::ContentReader(fs::path assetsDir, ContentSet& content, ContentProblems& problems,
                             ContentProblems& quiet)
    : assetsDir(std::move(assetsDir)), content(content), problems(problems), quiet(quiet) {}

// Starts a new asset with an empty field path. No Scope may be open at this point, as its
// destructor would then pop from an emptied path.
void ContentReader::SetAsset(std::string fileName, std::string assetName) {
    file = std::move(fileName);
    asset = std::move(assetName);
    path.clear();
}

// The field path is taken at the moment of the call, so the Scope of the faulty field must still
// be open.
void ContentReader::Problem(std::string message) {
    problems.push_back({file, asset, FieldPath(), std::move(message)});
}

// Adds one step to the field path for as long as the object lives. Scopes must end in reverse
// order, which local variables do by themselves, because the destructor removes whatever step is
// last.
ContentReader::Scope::Scope(ContentReader& reader, std::string segment) : reader(reader) {
    reader.path.push_back(std::move(segment));
}

ContentReader::Scope::~Scope() {
    reader.path.pop_back();
}

// Joins the steps with dots, except before an index: ingredients, [0] and item become
// ingredients[0].item.
std::string ContentReader::FieldPath() const {
    std::string text;
    for (const std::string& segment : path) {
        if (!text.empty() && segment.front() != '[') text += '.';
        text += segment;
    }
    return text;
}

// Content names files below sprites/ or sounds/; nothing may point outside them.
bool ContentReader::SafeRelativePath(const std::string& written, const char* folder, std::string& normal) {
    fs::path relative = fs::path(written).lexically_normal();
    // After normalising, a path that climbs out can only do so at its start: "a/../b.png" has
    // become "b.png", while "a/../../b.png" has become "../b.png" and is refused.
    bool escapes = relative.empty() || relative.is_absolute() || *relative.begin() == "..";
    if (written.empty() || escapes) {
        Problem("\"" + written + "\" is not a path inside " + folder + "/");
        return false;
    }
    normal = relative.generic_string();
    const std::string key = std::string(folder) + "/" + normal;
    // A file that passed once is not looked up on disk again.
    if (foundFiles.contains(key)) return true;
    // Error codes, not exceptions: a name part too long for the system is a missing file.
    std::error_code error;
    const fs::path file = assetsDir / folder / relative;
    if (!fs::is_regular_file(file, error)) {
        Problem("file \"" + normal + "\" not found in " + folder + "/");
        return false;
    }
    // A symbolic link may lead out of the folder as "../" would.
    const fs::path real = fs::canonical(file, error);
    auto top = realFolders.find(folder);
    // The real path of the folder is worked out once and kept. When either call fails, error is
    // set and top is not used below.
    if (!error && top == realFolders.end()) {
        fs::path found = fs::canonical(assetsDir / folder, error);
        if (!error) top = realFolders.emplace(folder, std::move(found)).first;
    }
    // Compares real paths with all links followed. A file in the folder gives a path such as
    // "x.png"; one reached through a link to a neighbouring folder gives "../other/x.png" and is
    // refused.
    const fs::path within = error ? fs::path() : real.lexically_relative(top->second);
    if (error || within.empty() || *within.begin() == "..") {
        Problem("\"" + written + "\" is not a path inside " + folder + "/");
        return false;
    }
    // Only successes are remembered, so each use of a bad path is reported with its own asset and
    // field.
    foundFiles.insert(key);
    return true;
}

// Returns the one Sprite for a path, or null after reporting a problem. The normalised path is the
// key, so "a.png" and "x/../a.png" share a Sprite. The content set owns it, and the pointer stays
// valid while the list grows, since the list holds unique_ptrs.
const Sprite* ContentReader::Picture(const std::string& written) {
    std::string normal;
    if (!SafeRelativePath(written, "sprites", normal)) return nullptr;
    // Looks up and reserves the place in one step; the null is replaced below when the path is
    // new.
    auto [at, added] = spritesByPath.emplace(normal, nullptr);
    if (added) {
        content.sprites.push_back(std::make_unique<Sprite>(Sprite{normal}));
        at->second = content.sprites.back().get();
    }
    return at->second;
}

// Works as Picture does, with its own folder, map and list.
const SoundClip* ContentReader::Sound(const std::string& written) {
    std::string normal;
    if (!SafeRelativePath(written, "sounds", normal)) return nullptr;
    auto [at, added] = soundsByPath.emplace(normal, nullptr);
    if (added) {
        content.sounds.push_back(std::make_unique<SoundClip>(SoundClip{normal}));
        at->second = content.sounds.back().get();
    }
    return at->second;
}

namespace {

const char* KindWord(AssetKind kind) {
    switch (kind) {
        case AssetKind::item:
            return "item";
        case AssetKind::resource:
            return "resource";
        case AssetKind::tool:
            return "tool";
        case AssetKind::building:
            return "building";
        case AssetKind::recipe:
            return "recipe";
        case AssetKind::research:
            return "research";
        case AssetKind::quest:
            return "quest";
    }
    // Reached only by a value outside the enumeration; the switch has no default, so compilers can
    // warn about a kind that was added but not handled.
    return "asset";
}

// The words include the article, as they are put straight into the message of ResolveReferences.
const char* ItemKindWord(const ScriptableItem& item) {
    if (dynamic_cast<const ScriptableResource*>(&item)) return "a resource";
    if (dynamic_cast<const ScriptableInstrument*>(&item)) return "a tool";
    if (dynamic_cast<const ScriptableBoost*>(&item)) return "a boost";
    if (dynamic_cast<const ScriptablePeople*>(&item)) return "a hero";
    return "an item";
}

// Every asset of every kind by name (the first of a name wins; repeated names are reported apart).
struct NameIndex {
    std::vector<std::pair<AssetKind, std::map<std::string, const ContentAsset*>>> kinds;

    template <class T>
    void Add(AssetKind kind, const std::vector<std::unique_ptr<T>>& assets) {
        std::map<std::string, const ContentAsset*> byName;
        // When the name is already there, emplace changes nothing, which is how the first one
        // wins.
        for (const auto& asset : assets) byName.emplace(asset->name, asset.get());
        kinds.emplace_back(kind, std::move(byName));
    }
};

// Resources and tools are stored in the list of items, so their names are looked up there.
AssetKind CategoryOf(AssetKind kind) {
    return kind == AssetKind::resource || kind == AssetKind::tool ? AssetKind::item : kind;
}

}  // namespace

// Queues a name to be bound later. A value that is no name is reported at once, and bind is then
// never called. Otherwise bind runs in ResolveReferences, so what it writes to must still exist at
// the same address by then.
void ContentReader::Reference(const Json& json, AssetKind kind,
                              std::function<void(const ContentAsset*)> bind) {
    if (!json.is_string() || json.get_ref<const std::string&>().empty()) {
        Problem(std::string("expected the name of a ") + KindWord(kind));
        return;
    }
    // File, asset and field path are copied, since the reader will have moved on when the name is
    // looked up.
    pending.push_back({file, asset, FieldPath(), json.get<std::string>(), kind, std::move(bind)});
}

// Looks up each queued name and calls its bind, or reports why it does not fit. A name that was
// not found or has the wrong kind leaves its target unbound.
void ContentReader::ResolveReferences() {
    NameIndex index;
    index.Add(AssetKind::item, content.items);
    index.Add(AssetKind::building, content.buildings);
    index.Add(AssetKind::recipe, content.recipes);
    index.Add(AssetKind::research, content.researches);
    index.Add(AssetKind::quest, content.quests);

    for (PendingReference& reference : pending) {
        auto report = [&](std::string message, ContentProblems& into) {
            into.push_back({reference.file, reference.asset, reference.field, std::move(message)});
        };
        AssetKind category = CategoryOf(reference.kind);
        const std::map<std::string, const ContentAsset*>* names = nullptr;
        std::string otherKind;
        // Finds the names of the wanted kind, which is one of the five added above, so names is
        // set after the loop. On the way it notes the first other kind that has the name, for the
        // hint.
        for (const auto& [kind, byName] : index.kinds) {
            if (kind == category)
                names = &byName;
            else if (otherKind.empty() && byName.count(reference.name))
                otherKind = KindWord(kind);
        }
        auto found = names->find(reference.name);
        // An entry without a name stands for the whole kind, one with a name only for that asset.
        bool wasUnreadable = std::any_of(unreadable.begin(), unreadable.end(), [&](const auto& entry) {
            return entry.first == category && (entry.second.empty() || entry.second == reference.name);
        });
        // If the missing asset may be one that could not be read, the message goes to the quiet
        // list, because the cause is already among the problems.
        if (found == names->end()) {
            std::string hint;
            if (!otherKind.empty()) {
                hint = " (\"" + reference.name + "\" is a " + otherKind + ")";
            } else {
                std::vector<std::string> candidates;
                for (const auto& entry : *names) candidates.push_back(entry.first);
                hint = DidYouMean(reference.name, candidates);
            }
            report(std::string("no ") + KindWord(category) + " named \"" + reference.name + "\"" + hint,
                   wasUnreadable ? quiet : problems);
            continue;
        }
        // Null for assets that are not items. It is dereferenced only when a resource or tool was
        // wanted, and those names come from the list of items.
        const auto* item = dynamic_cast<const ScriptableItem*>(found->second);
        bool fits =
            reference.kind == AssetKind::resource ? dynamic_cast<const ScriptableResource*>(item) != nullptr
            : reference.kind == AssetKind::tool   ? dynamic_cast<const ScriptableInstrument*>(item) != nullptr
                                                  : true;
        if (!fits) {
            report("\"" + reference.name + "\" is " + ItemKindWord(*item) + "; expected a " +
                       KindWord(reference.kind),
                   problems);
            continue;
        }
        reference.bind(found->second);
    }
    // Empties the queue, so a second call would not bind or report the same references again.
    pending.clear();
}

// Stores the general category, because ResolveReferences compares with that and not with resource
// or tool.
void ContentReader::Unreadable(AssetKind kind, const std::string& name) {
    unreadable.emplace_back(CategoryOf(kind), name);
}

std::string UnknownFieldMessage(const std::string& key, const std::vector<std::string>& known) {
    return "unknown field" + DidYouMean(key, known);
}

namespace {

// Reads a whole number that fits Integer. On any problem value keeps what it held before; what is
// the type's description for the message.
template <class Integer>
void ReadInteger(ContentReader& reader, const Json& json, Integer& value, const char* what) {
    constexpr auto low = std::numeric_limits<Integer>::min();
    constexpr auto high = std::numeric_limits<Integer>::max();
    bool inRange = false;
    // The library counts unsigned numbers as integers too, so this test comes first and the next
    // branch gets the signed ones. For 32 bits, 3000000000 is above 2147483647 and is reported
    // instead of wrapping round.
    if (json.is_number_unsigned()) {
        inRange = json.get<uint64_t>() <= static_cast<uint64_t>(high);
        if (inRange) value = static_cast<Integer>(json.get<uint64_t>());
    } else if (json.is_number_integer()) {
        int64_t number = json.get<int64_t>();
        inRange = number >= low && number <= high;
        if (inRange) value = static_cast<Integer>(number);
    } else if (json.is_number_float()) {
        // A number with a point or exponent is accepted when it is whole: 1e3 gives 1000, while
        // 2.5 is refused as a fraction.
        double number = json.get<double>();
        if (number != std::floor(number)) {
            reader.Problem(std::string("expected ") + what + ", not a fraction");
            return;
        }
        // Both bounds as doubles: the upper one of 64 bits rounds up to 2^63, which is out of range.
        inRange = number >= static_cast<double>(low) && number < static_cast<double>(high) + 1.0;
        if (inRange) value = static_cast<Integer>(number);
    } else {
        reader.Problem(std::string("expected ") + what);
        return;
    }
    if (!inRange) reader.Problem(json.dump() + " is out of range of " + what);
}

// Enumerations are written by value name.
template <class E>
void ReadEnum(ContentReader& reader, const Json& json, E& value,
              std::initializer_list<std::pair<const char*, E>> names) {
    // Names are kept in the order given, for the hint and for the list in both messages.
    std::vector<std::string> known;
    for (const auto& [name, _] : names) known.push_back(name);
    std::string list;
    for (const std::string& name : known) list += (list.empty() ? "" : ", ") + name;
    if (!json.is_string()) {
        reader.Problem("expected one of " + list);
        return;
    }
    const std::string& written = json.get_ref<const std::string&>();
    for (const auto& [name, entry] : names) {
        // The comparison is exact, so upper and lower case matter.
        if (written != name) continue;
        value = entry;
        return;
    }
    reader.Problem("unknown value \"" + written + "\"" + DidYouMean(written, known) + "; expected one of " +
                   list);
}

}  // namespace

void Read(ContentReader& reader, const Json& json, int32_t& value) {
    ReadInteger(reader, json, value, "a 32-bit integer");
}

void Read(ContentReader& reader, const Json& json, int64_t& value) {
    ReadInteger(reader, json, value, "a 64-bit integer");
}

void Read(ContentReader& reader, const Json& json, float& value) {
    if (!json.is_number()) {
        reader.Problem("expected a number");
        return;
    }
    double number = json.get<double>();
    // Checked before the cast, which could not hold the value: 1e39 is above the largest float,
    // about 3.4e38. Digits beyond a float's precision are rounded without a problem.
    if (std::fabs(number) > std::numeric_limits<float>::max()) {
        reader.Problem(json.dump() + " is out of range of a float");
        return;
    }
    value = static_cast<float>(number);
}

// Only the JSON words true and false count; 0, 1 and "true" in quotes are refused.
void Read(ContentReader& reader, const Json& json, bool& value) {
    if (!json.is_boolean()) {
        reader.Problem("expected true or false");
        return;
    }
    value = json.get<bool>();
}

// An empty text is accepted here; AddAsset's caller tests the asset name separately.
void Read(ContentReader& reader, const Json& json, std::string& value) {
    if (!json.is_string()) {
        reader.Problem("expected a text \"...\"");
        return;
    }
    value = json.get<std::string>();
}

void Read(ContentReader& reader, const Json& json, const Sprite*& value) {
    if (!json.is_string()) {
        reader.Problem("expected the path of a picture in sprites/");
        return;
    }
    // A path that fails its check sets value to null, whereas a value that is no text leaves it as
    // it was.
    value = reader.Picture(json.get<std::string>());
}

void Read(ContentReader& reader, const Json& json, const SoundClip*& value) {
    if (!json.is_string()) {
        reader.Problem("expected the path of a sound in sounds/");
        return;
    }
    value = reader.Sound(json.get<std::string>());
}

void Read(ContentReader& reader, const Json& json, StorageType& value) {
    ReadEnum(reader, json, value,
             {{"none", StorageType::none},
              {"bank", StorageType::bank},
              {"warehouse", StorageType::warehouse},
              {"waterTower", StorageType::waterTower}});
}

void Read(ContentReader& reader, const Json& json, MiningMethod& value) {
    ReadEnum(reader, json, value,
             {{"none", MiningMethod::none},
              {"hunters", MiningMethod::hunters},
              {"woodAndRock", MiningMethod::woodAndRock},
              {"water", MiningMethod::water}});
}

// The written names match the enumerators letter by letter, including "factorys".
void Read(ContentReader& reader, const Json& json, BuildingsType& value) {
    ReadEnum(reader, json, value,
             {{"social", BuildingsType::social},
              {"mining", BuildingsType::mining},
              {"storages", BuildingsType::storages},
              {"factorys", BuildingsType::factorys}});
}

void Read(ContentReader& reader, const Json& json, RecipeType& value) {
    ReadEnum(reader, json, value,
             {{"processing", RecipeType::processing},
              {"instruments", RecipeType::instruments},
              {"weapons", RecipeType::weapons}});
}

void Read(ContentReader& reader, const Json& json, RarityType& value) {
    ReadEnum(
        reader, json, value,
        {{"normal", RarityType::normal}, {"rare", RarityType::rare}, {"legendary", RarityType::legendary}});
}

void Read(ContentReader& reader, const Json& json, HeroBonusType& value) {
    ReadEnum(reader, json, value,
             {{"dollarsIncrease", HeroBonusType::dollarsIncrease},
              {"buildingSpeed", HeroBonusType::buildingSpeed},
              {"researchSpeed", HeroBonusType::researchSpeed},
              {"miningSpeed", HeroBonusType::miningSpeed},
              {"miningAmount", HeroBonusType::miningAmount},
              {"transportationSpeed", HeroBonusType::transportationSpeed},
              {"transportationWeight", HeroBonusType::transportationWeight},
              {"processingSpeed", HeroBonusType::processingSpeed},
              {"craftingSpeed", HeroBonusType::craftingSpeed}});
}

void Read(ContentReader& reader, const Json& json, QuestType& value) {
    ReadEnum(reader, json, value, {{"story", QuestType::story}, {"achievement", QuestType::achievement}});
}

// A new enumerator has to be added to its list here, or content that names it is refused as an
// unknown value; this holds for the other enumerations above too.
void Read(ContentReader& reader, const Json& json, PromptType& value) {
    ReadEnum(reader, json, value,
             {{"none", PromptType::none},
              {"workers", PromptType::workers},
              {"quest", PromptType::quest},
              {"building", PromptType::building},
              {"research", PromptType::research},
              {"heroes", PromptType::heroes},
              {"boosts", PromptType::boosts},
              {"shop", PromptType::shop}});
}
