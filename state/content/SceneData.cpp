/*
 * Reads typed settings out of one JSON object, loaded from a scene's component file or handed in
 * ready-made. A getter looks its key up through Value, mostly by way of Typed, which also checks
 * the JSON type; names of assets then go through Named, which searches the installed content.
 * Nothing here throws for bad data on purpose: a problem is added to problems_ with its key path
 * and the getter returns a fallback such as zero, an empty list or nullptr, so one pass can
 * collect many mistakes. Once a file has proved unreadable, later problems are dropped.
 */
#include "state/content/SceneData.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <limits>

#include "state/ContentCatalogue.h"
#include "state/content/JsonParseError.h"
#include "state/content/NearestName.h"

namespace {

// Stands for a missing key. Typed recognises it by its address, and Named treats it like any null,
// so the "missing" already reported by Value is not followed by a second problem.
const SceneData::Json nullJson;

// Returns -1 for a character that is not a hex digit, so callers must test the sign before
// combining digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

SceneData::SceneData(const std::filesystem::path& assetsDir, const std::string& scene,
                     const std::string& component)
    : file_("scenes/" + scene + "/" + component + ".json"), object_(Json::object()) {
    // A file that cannot be read is one line; the keys it would have held are not listed as well.
    std::ifstream in(assetsDir / file_, std::ios::binary);
    if (!in) {
        Unreadable("file not found");
        return;
    }
    std::stringstream text;
    text << in.rdbuf();
    Json parsed;
    try {
        parsed = Json::parse(text.str());
    } catch (const Json::parse_error& error) {
        // The error holds only a byte position, so the same text is passed along to work out the
        // line and column.
        Unreadable(JsonParseErrorText(text.str(), error));
        return;
    }
    if (!parsed.is_object()) {
        Unreadable("must be a JSON object");
        return;
    }
    object_ = std::move(parsed);
}

SceneData::SceneData(std::string file, Json object) : file_(std::move(file)), object_(std::move(object)) {
    if (!object_.is_object()) {
        Problem("", "must be a JSON object");
        object_ = Json::object();
    }
}

// Reports nothing, so it can test for an optional key before a getter that would call it missing.
// A key whose value is null counts as present.
bool SceneData::Has(const std::string& key) const {
    return object_.contains(key);
}

void SceneData::Problem(const std::string& keyPath, const std::string& message) {
    if (!unreadable_) problems_.push_back({file_, "", keyPath, message});
}

// The order matters: Problem ignores everything once unreadable_ is set, so the message has to go
// in first.
void SceneData::Unreadable(const std::string& message) {
    Problem("", message);
    unreadable_ = true;
}

// The reference points into object_ or at nullJson, so it must not be used after this SceneData is
// gone.
const SceneData::Json& SceneData::Value(const std::string& key) {
    auto found = object_.find(key);
    if (found == object_.end()) {
        Problem(key, "missing");
        return nullJson;
    }
    return *found;
}

const SceneData::Json* SceneData::Typed(const std::string& key, bool (Json::*isType)() const noexcept,
                                        const char* typeName) {
    const Json& value = Value(key);
    // Compares addresses, not values: a null written in the file is a different object and goes on
    // to fail the type check below.
    if (&value == &nullJson) return nullptr;
    if (!(value.*isType)()) {
        Problem(key, std::string("must be ") + typeName);
        return nullptr;
    }
    return &value;
}

std::string SceneData::String(const std::string& key) {
    const Json* value = Typed(key, &Json::is_string, "a string");
    return value ? value->get<std::string>() : std::string();
}

float SceneData::Float(const std::string& key) {
    const Json* value = Typed(key, &Json::is_number, "a number");
    return value ? value->get<float>() : 0.0f;
}

// Fractions fail the type check, even 3.0, because the parser stores them as floating point.
// Anything outside the int32_t range is reported and read as 0, not cut down to fit.
int32_t SceneData::Int(const std::string& key) {
    const Json* value = Typed(key, &Json::is_number_integer, "a whole number");
    if (!value) return 0;
    // Without this test 18446744073709551615 would turn into -1 and pass the range check.
    const bool huge = value->is_number_unsigned() && value->get<uint64_t>() > INT64_MAX;  // wraps as int64
    int64_t wide = huge ? 0 : value->get<int64_t>();
    if (huge || wide < std::numeric_limits<int32_t>::min() || wide > std::numeric_limits<int32_t>::max()) {
        Problem(key, "out of range");
        return 0;
    }
    return static_cast<int32_t>(wide);
}

bool SceneData::Bool(const std::string& key) {
    const Json* value = Typed(key, &Json::is_boolean, "true or false");
    return value && value->get<bool>();
}

Color SceneData::ColorValue(const std::string& key) {
    const Json* value = Typed(key, &Json::is_string, "a colour \"#rrggbb\"");
    if (!value) return {};
    const std::string text = value->get<std::string>();
    // With 7 or 9 characters the digits after '#' always come in pairs, so text[i + 1] below stays
    // inside the string.
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        Problem(key, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
        return {};
    }
    // Alpha keeps its 1 when only six digits are given. "#ff8000" becomes 1, 128 / 255 (about
    // 0.5), 0 and 1.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 1, c = 0; i < text.size(); i += 2, ++c) {
        int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            Problem(key, "must be a colour \"#rrggbb\" or \"#rrggbbaa\"");
            return {};
        }
        channels[c] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return {channels[0], channels[1], channels[2], channels[3]};
}

// Entries that are not strings are reported and left out, so the result can be shorter than the
// JSON list and its indexes need not match.
std::vector<std::string> SceneData::Strings(const std::string& key) {
    std::vector<std::string> strings;
    const Json* value = Typed(key, &Json::is_array, "an array of strings");
    if (!value) return strings;
    for (size_t i = 0; i < value->size(); ++i) {
        if ((*value)[i].is_string())
            strings.push_back((*value)[i].get<std::string>());
        else
            Problem(key + "[" + std::to_string(i) + "]", "must be a string");
    }
    return strings;
}

template <class T>
const T* SceneData::Named(const Json& name, const std::string& keyPath, const char* kind,
                          const std::vector<std::unique_ptr<T>>& assets) {
    // Null means no asset and is not reported here; a missing key arrives as null too, already
    // reported by Value. Lists that do not accept null have to check for it before calling.
    if (name.is_null()) return nullptr;
    if (!name.is_string()) {
        Problem(keyPath, "must be a name");
        return nullptr;
    }
    const std::string wanted = name.get<std::string>();
    std::vector<std::string> names;
    // The first asset with exactly this name, case included, wins. The names gathered on the way
    // serve only the suggestion, which is built after the whole list has been searched. The
    // returned pointer does not own the asset, which belongs to the list's unique_ptr.
    for (const auto& asset : assets) {
        if (asset->name == wanted) return asset.get();
        names.push_back(asset->name);
    }
    Problem(keyPath, std::string("no ") + kind + " named \"" + wanted + "\"" + DidYouMean(wanted, names));
    return nullptr;
}

const ScriptableItem* SceneData::ItemNamed(const Json& name, const std::string& keyPath) {
    return Named(name, keyPath, "item", InstalledContent().items);
}
const ScriptableBuilding* SceneData::BuildingNamed(const Json& name, const std::string& keyPath) {
    return Named(name, keyPath, "building", InstalledContent().buildings);
}
const ScriptableResearch* SceneData::ResearchNamed(const Json& name, const std::string& keyPath) {
    return Named(name, keyPath, "research", InstalledContent().researches);
}
const ScriptableQuest* SceneData::QuestNamed(const Json& name, const std::string& keyPath) {
    return Named(name, keyPath, "quest", InstalledContent().quests);
}

// Uses Value rather than Typed so that a null in the file gives nullptr without a problem, while a
// missing key gives nullptr with one.
const ScriptableItem* SceneData::Item(const std::string& key) {
    return ItemNamed(Value(key), key);
}
const ScriptableBuilding* SceneData::Building(const std::string& key) {
    return BuildingNamed(Value(key), key);
}
const ScriptableResearch* SceneData::Research(const std::string& key) {
    return ResearchNamed(Value(key), key);
}
const ScriptableQuest* SceneData::Quest(const std::string& key) {
    return QuestNamed(Value(key), key);
}

std::vector<const ScriptableItem*> SceneData::Items(const std::string& key) {
    std::vector<const ScriptableItem*> items;
    const Json* value = Typed(key, &Json::is_array, "an array of item names");
    if (!value) return items;
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = key + "[" + std::to_string(i) + "]";
        // ItemNamed would pass over a null silently, so a gap in the list is reported here. The
        // path names the entry, such as "key[2]" for the third one.
        if ((*value)[i].is_null())
            Problem(path, "must be a name");
        else if (const ScriptableItem* item = ItemNamed((*value)[i], path))
            items.push_back(item);
    }
    return items;
}

std::vector<const ScriptableBuilding*> SceneData::Buildings(const std::string& key) {
    std::vector<const ScriptableBuilding*> buildings;
    const Json* value = Typed(key, &Json::is_array, "an array of building names");
    if (!value) return buildings;
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = key + "[" + std::to_string(i) + "]";
        if ((*value)[i].is_null())
            Problem(path, "must be a name");
        else if (const ScriptableBuilding* building = BuildingNamed((*value)[i], path))
            buildings.push_back(building);
    }
    return buildings;
}

// Entries are checked one by one: a bad one is reported and skipped while the rest are still read.
// Amounts keep their full int64_t range, unlike Int.
std::vector<ScriptableItemAndAmount> SceneData::ItemsAndAmounts(const std::string& key) {
    std::vector<ScriptableItemAndAmount> entries;
    const Json* value = Typed(key, &Json::is_array, "an array of {\"item\": name, \"amount\": n}");
    if (!value) return entries;
    for (size_t i = 0; i < value->size(); ++i) {
        const std::string path = key + "[" + std::to_string(i) + "]";
        const Json& entry = (*value)[i];
        // The later entry["item"] and entry["amount"] read a const object, where operator[] must
        // not be given an absent key, so both are confirmed first.
        if (!entry.is_object() || !entry.contains("item") || !entry.contains("amount")) {
            Problem(path, "must be {\"item\": name, \"amount\": n}");
            continue;
        }
        if (!entry["amount"].is_number_integer()) {
            Problem(path + ".amount", "must be a whole number");
            continue;
        }
        // Same guard as in Int: a larger unsigned value would come out negative as int64_t.
        if (entry["amount"].is_number_unsigned() && entry["amount"].get<uint64_t>() > INT64_MAX) {
            Problem(path + ".amount", "out of range");
            continue;
        }
        if (const ScriptableItem* item = ItemNamed(entry["item"], path + ".item"))
            entries.push_back({item, entry["amount"].get<int64_t>()});
    }
    return entries;
}
