/*
 * Keeps the list of followed resources and can rebuild it from the current story quest. Entries
 * are matched by name, and both IsTracked and Untrack go through Find.
 */
#include "economy/ResourceTracking.h"

#include <algorithm>

#include "economy/Ledger.h"
#include "quests/QuestEngine.h"

namespace ResourceTracking {

namespace {
std::vector<Resource>::iterator Find(const std::string& name) {
    return std::find_if(Global::resourceTracked.begin(), Global::resourceTracked.end(),
                        [&name](const Resource& entry) { return entry.name == name; });
}
}  // namespace

bool IsTracked(const std::string& name) {
    return Find(name) != Global::resourceTracked.end();
}

// Appends without looking for a duplicate, and Untrack removes only the first match, so callers
// should ask IsTracked first.
void Track(const Resource& entry) {
    Global::resourceTracked.push_back(entry);
}

void Untrack(const std::string& name) {
    auto found = Find(name);
    if (found != Global::resourceTracked.end()) Global::resourceTracked.erase(found);
}

void FollowCurrentQuest() {
    // Cleared before the quest is looked up, so without a quest the list ends up empty.
    Global::resourceTracked.clear();
    const ScriptableQuest* quest = Global::FindCurrentStoryQuest();
    if (!quest) return;
    auto follow = [](const ScriptableItem* item) {
        // Coins have no storage and dollars lie in the bank: both are counted in the top bar.
        const auto* resource = dynamic_cast<const ScriptableResource*>(item);
        if (!resource || !Global::HasStorage(resource) || resource->storageType == StorageType::bank) return;
        const int index = Global::FindResourceIndexInGlobalList(resource->name);
        // A resource that is both asked for and paid out is followed once; one missing from the
        // resources list is skipped.
        if (index >= 0 && !IsTracked(resource->name)) Track(Global::resources[index]);
    };
    for (const ScriptableItemAndAmount& needed : quest->items) follow(needed.item);
    for (const ScriptableItemAndAmount& reward : quest->rewardItems) follow(reward.item);
    // The buildings come last, so their costs follow the quest's own items and rewards in the
    // list.
    for (const ScriptableBuilding* building : quest->buildings) {
        if (!building) continue;
        for (const ExponentialLongItems& ingredient : building->ingredients)
            if (ingredient.AppliesAt(0)) follow(ingredient.item);
    }
}

}  // namespace ResourceTracking
