#pragma once
// The content assets the app contains, by kind and in load order, and the catalogue helpers.
// The catalogue accessors (ScriptableItem::All and the dict() of the other kinds) build their
// maps from the installed set on first use.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "state/ContentDefinitions.h"

struct ContentSet {
    std::vector<std::unique_ptr<ScriptableItem>> items;  // resources, tools, boosts and heroes
    std::vector<std::unique_ptr<ScriptableBuilding>> buildings;
    std::vector<std::unique_ptr<ScriptableRecipe>> recipes;
    std::vector<std::unique_ptr<ScriptableResearch>> researches;
    std::vector<std::unique_ptr<ScriptableQuest>> quests;
    std::vector<std::unique_ptr<Sprite>> sprites;  // owners of the pictures the assets point to
    std::vector<std::unique_ptr<SoundClip>> sounds;
};

// The log lines for a name that occurs more than once in a kind: one wording for items, buildings
// and researches, one for quests. The content checker reports repeated names with the same text.
std::string DuplicateAssetMessage(const std::string& name);
std::string DuplicateQuestMessage(const std::string& name);

// Replaces the app's content and forgets every catalogue map built from the previous one.
void InstallContent(ContentSet content);
const ContentSet& InstalledContent();

namespace Extensions {

// 23, then h * 31 + c over the UTF-16 code units, wrapping in 32 bits.
int32_t GetStableHashCode(const std::string& utf8Text);

// Keys occurring more than once, each once, in order of first occurrence.
template <class T, class KeyOf>
auto FindDuplicates(const std::vector<T>& list, KeyOf keySelector) {
    using Key = std::decay_t<decltype(keySelector(list.front()))>;
    std::vector<Key> seen, duplicates;
    for (const T& entry : list) {
        Key key = keySelector(entry);
        bool wasSeen = std::find(seen.begin(), seen.end(), key) != seen.end();
        bool wasReported = std::find(duplicates.begin(), duplicates.end(), key) != duplicates.end();
        if (wasSeen && !wasReported) duplicates.push_back(key);
        if (!wasSeen) seen.push_back(key);
    }
    return duplicates;
}

}  // namespace Extensions
