#pragma once
// Reading content assets out of JSON onto the definition classes, field by field, collecting
// every problem on the way. References are recorded by name and bound once everything is read.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <nlohmann/json.hpp>
#include <string>
#include <type_traits>
#include <vector>

#include "state/ContentCatalogue.h"
#include "state/content/ContentProblem.h"

// Ordered, so problems come out in the order the designer wrote the keys.
using Json = nlohmann::ordered_json;

class ContentReader;

template <class T>
struct Field {
    std::string name;
    std::function<void(ContentReader&, const Json&, T&)> read;
    bool required = false;
};
template <class T>
using FieldTable = std::vector<Field<T>>;

enum class AssetKind { item, resource, tool, building, recipe, research, quest };

class ContentReader {
public:
    // `quiet` gets the problems that only follow from one already in `problems`.
    ContentReader(std::filesystem::path assetsDir, ContentSet& content, ContentProblems& problems,
                  ContentProblems& quiet);

    // Where the problems reported next are: the file (relative to the assets folder) and the asset.
    void SetAsset(std::string file, std::string asset);
    void Problem(std::string message);  // at the current field path

    // A step into the field path for as long as it lives: a key, or an index in a list.
    class Scope {
    public:
        Scope(ContentReader& reader, std::string segment);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ContentReader& reader;
    };
    Scope Enter(const std::string& key) { return Scope(*this, key); }
    Scope Enter(size_t index) { return Scope(*this, "[" + std::to_string(index) + "]"); }

    // One shared object per distinct path; nullptr (and a problem) when the file is not there.
    const Sprite* Picture(const std::string& path);
    const SoundClip* Sound(const std::string& path);

    // Records a reference by name; `bind` receives the asset once ResolveReferences finds it.
    void Reference(const Json& json, AssetKind kind, std::function<void(const ContentAsset*)> bind);
    void ResolveReferences();

    // An asset that could not be read is already reported; references to it would only repeat
    // that. An empty name stands for every asset of the kind (a file that did not parse).
    void Unreadable(AssetKind kind, const std::string& name = "");

private:
    struct PendingReference {
        std::string file, asset, field, name;
        AssetKind kind;
        std::function<void(const ContentAsset*)> bind;
    };
    std::string FieldPath() const;
    bool SafeRelativePath(const std::string& path, const char* folder, std::string& normal);

    std::filesystem::path assetsDir;
    ContentSet& content;
    ContentProblems& problems;
    ContentProblems& quiet;
    std::string file, asset;
    std::vector<std::string> path;
    std::map<std::string, const Sprite*> spritesByPath;
    std::map<std::string, const SoundClip*> soundsByPath;
    // Asset files already found inside their folder, and each folder's real place: the content
    // names many files more than once.
    std::set<std::string> foundFiles;
    std::map<std::string, std::filesystem::path> realFolders;
    std::vector<PendingReference> pending;
    std::vector<std::pair<AssetKind, std::string>> unreadable;
};

void Read(ContentReader& reader, const Json& json, int32_t& value);
void Read(ContentReader& reader, const Json& json, int64_t& value);
void Read(ContentReader& reader, const Json& json, float& value);
void Read(ContentReader& reader, const Json& json, bool& value);
void Read(ContentReader& reader, const Json& json, std::string& value);
void Read(ContentReader& reader, const Json& json, const Sprite*& value);
void Read(ContentReader& reader, const Json& json, const SoundClip*& value);
void Read(ContentReader& reader, const Json& json, StorageType& value);
void Read(ContentReader& reader, const Json& json, MiningMethod& value);
void Read(ContentReader& reader, const Json& json, BuildingsType& value);
void Read(ContentReader& reader, const Json& json, RecipeType& value);
void Read(ContentReader& reader, const Json& json, RarityType& value);
void Read(ContentReader& reader, const Json& json, HeroBonusType& value);
void Read(ContentReader& reader, const Json& json, QuestType& value);
void Read(ContentReader& reader, const Json& json, PromptType& value);

template <class T>
constexpr AssetKind KindOf() {
    if constexpr (std::is_same_v<T, ScriptableResource>)
        return AssetKind::resource;
    else if constexpr (std::is_same_v<T, ScriptableInstrument>)
        return AssetKind::tool;
    else if constexpr (std::is_same_v<T, ScriptableBuilding>)
        return AssetKind::building;
    else if constexpr (std::is_same_v<T, ScriptableRecipe>)
        return AssetKind::recipe;
    else if constexpr (std::is_same_v<T, ScriptableResearch>)
        return AssetKind::research;
    else if constexpr (std::is_same_v<T, ScriptableQuest>)
        return AssetKind::quest;
    else
        return AssetKind::item;
}

// A reference to another asset, written as its name.
template <class T>
requires std::is_base_of_v<ContentAsset, T>
void Read(ContentReader& reader, const Json& json, const T*& slot) {
    reader.Reference(json, KindOf<T>(),
                     [&slot](const ContentAsset* asset) { slot = dynamic_cast<const T*>(asset); });
}

// A JSON list read element by element with readOne(element json, element).
template <class T, class ReadOne>
void ReadList(ContentReader& reader, const Json& json, std::vector<T>& list, ReadOne readOne) {
    if (!json.is_array()) {
        reader.Problem("expected a list [...]");
        return;
    }
    // Sized once before reading: references bind to the elements' addresses later.
    list.resize(json.size());
    for (size_t i = 0; i < json.size(); ++i) {
        auto scope = reader.Enter(i);
        readOne(json[i], list[i]);
    }
}

template <class T>
void Read(ContentReader& reader, const Json& json, std::vector<T>& list) {
    ReadList(reader, json, list, [&reader](const Json& element, T& value) { Read(reader, element, value); });
}

// {"a", "b"}: the keys a value object is written with.
template <class T>
std::string KeyList(const FieldTable<T>& fields) {
    std::string text = "{";
    for (const Field<T>& field : fields) text += (text.size() > 1 ? ", \"" : "\"") + field.name + "\"";
    return text + "}";
}

std::string UnknownFieldMessage(const std::string& key, const std::vector<std::string>& known);

template <class T>
void ReadObject(ContentReader& reader, const Json& json, T& target, const FieldTable<T>& fields) {
    if (!json.is_object()) {
        reader.Problem("expected an object " + KeyList(fields));
        return;
    }
    for (const auto& entry : json.items()) {
        const std::string& key = entry.key();
        const Json& value = entry.value();
        auto scope = reader.Enter(key);
        auto field =
            std::find_if(fields.begin(), fields.end(), [&](const Field<T>& f) { return f.name == key; });
        if (field != fields.end()) {
            field->read(reader, value, target);
            continue;
        }
        std::vector<std::string> known;
        for (const Field<T>& f : fields) known.push_back(f.name);
        reader.Problem(UnknownFieldMessage(key, known));
    }
    for (const Field<T>& field : fields) {
        if (!field.required || json.contains(field.name)) continue;
        auto scope = reader.Enter(field.name);
        reader.Problem("missing");
    }
}

// A field read straight into a member (of T or of a base of T).
template <class T, class Base, class Member>
requires std::is_base_of_v<Base, T> Field<T> MemberField(std::string name, Member Base::*member,
                                                         bool required = false) {
    return {
        std::move(name),
        [member](ContentReader& reader, const Json& json, T& target) { Read(reader, json, target.*member); },
        required};
}

// A list of references whose entries must be of one kind narrower than the list's type.
template <class T, class Base, class Target>
requires std::is_base_of_v<Base, T> Field<T> ReferenceListField(std::string name,
                                                                std::vector<const Target*> Base::*member,
                                                                AssetKind kind) {
    return {std::move(name), [member, kind](ContentReader& reader, const Json& json, T& target) {
                ReadList(reader, json, target.*member,
                         [&reader, kind](const Json& element, const Target*& slot) {
                             reader.Reference(element, kind, [&slot](const ContentAsset* asset) {
                                 slot = dynamic_cast<const Target*>(asset);
                             });
                         });
            }};
}
