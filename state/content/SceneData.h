#pragma once
// The data a scene gives one of its screen components: assets/scenes/<scene>/<Component>.json,
// one JSON object. Assets are named and resolved against the installed content; every fault
// (missing file, bad JSON, missing key, wrong type, unknown name) becomes one problem line
// naming the file and the key, and the reader returns a harmless default so reading goes on.
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "state/ContentDefinitions.h"
#include "state/content/ContentProblem.h"

class SceneData {
public:
    using Json = nlohmann::ordered_json;

    // Reads <assetsDir>/scenes/<scene>/<component>.json.
    SceneData(const std::filesystem::path& assetsDir, const std::string& scene, const std::string& component);
    // Data given in code; `file` names it in problem lines.
    SceneData(std::string file, Json object);

    const std::string& file() const { return file_; }
    const ContentProblems& problems() const { return problems_; }
    bool Has(const std::string& key) const;

    // Required keys: a missing key or a wrong type is a problem.
    std::string String(const std::string& key);
    float Float(const std::string& key);
    int32_t Int(const std::string& key);
    bool Bool(const std::string& key);
    Color ColorValue(const std::string& key);  // "#rrggbb" or "#rrggbbaa"
    std::vector<std::string> Strings(const std::string& key);

    // An asset by name; JSON null means "none" and gives nullptr without a problem.
    const ScriptableItem* Item(const std::string& key);
    const ScriptableBuilding* Building(const std::string& key);
    const ScriptableResearch* Research(const std::string& key);
    const ScriptableQuest* Quest(const std::string& key);

    // Arrays of names, and of {"item": name, "amount": n}.
    std::vector<const ScriptableItem*> Items(const std::string& key);
    std::vector<const ScriptableBuilding*> Buildings(const std::string& key);
    std::vector<ScriptableItemAndAmount> ItemsAndAmounts(const std::string& key);
    // Items(key) that must all be of one kind: one of another kind is left out, with the problem
    // "\"Axe\" is not a boost" (kindName "boost").
    template <class Kind>
    std::vector<const Kind*> ItemsOfKind(const std::string& key, const std::string& kindName);

    // For nested data: the raw value (null when missing, with a problem), and name lookups
    // that report at a key path of the caller's choosing, e.g. "tabs[1].openedBy".
    const Json& Value(const std::string& key);
    const ScriptableItem* ItemNamed(const Json& name, const std::string& keyPath);
    const ScriptableBuilding* BuildingNamed(const Json& name, const std::string& keyPath);
    const ScriptableResearch* ResearchNamed(const Json& name, const std::string& keyPath);
    const ScriptableQuest* QuestNamed(const Json& name, const std::string& keyPath);
    void Problem(const std::string& keyPath, const std::string& message);

private:
    void Unreadable(const std::string& message);
    template <class T>
    const T* Named(const Json& name, const std::string& keyPath, const char* kind,
                   const std::vector<std::unique_ptr<T>>& assets);
    const Json* Typed(const std::string& key, bool (Json::*isType)() const noexcept, const char* typeName);

    std::string file_;
    Json object_;
    ContentProblems problems_;
    bool unreadable_ = false;  // the file's own fault is told; nothing is reported after it
};

template <class Kind>
std::vector<const Kind*> SceneData::ItemsOfKind(const std::string& key, const std::string& kindName) {
    std::vector<const Kind*> found;
    const std::vector<const ScriptableItem*> items = Items(key);
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (const auto* item = dynamic_cast<const Kind*>(items[i]))
            found.push_back(item);
        else if (items[i])
            Problem(key + "[" + std::to_string(i) + "]", "\"" + items[i]->name + "\" is not a " + kindName);
    }
    return found;
}
