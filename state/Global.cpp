/*
 * Builds and searches the lists of the player's state. The CreateNull functions walk the catalogue
 * maps in load order and make a zeroed record per asset with a pointer to its definition; boosts
 * become map entries instead. Those pointers lead into the installed content, so the lists need
 * rebuilding after InstallContent. The Find functions return indexes into these lists, which hold
 * only until the list is rebuilt or reordered.
 */
#include "state/Global.h"

#include <algorithm>

#include "state/ContentCatalogue.h"

namespace Global {

namespace {

template <class Record>
int FindFirst(const std::vector<Record>& list, const std::string& name) {
    for (size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

// Calls f with every item asset of kind T, in load order; nothing while the map is missing.
template <class T, class F>
void ForEachItemOfKind(F f) {
    const auto* all = ScriptableItem::All();
    if (!all) return;
    for (const auto& [hash, item] : *all) {
        // dynamic_cast yields null for another kind, which skips the item; a class derived from T
        // would pass too.
        if (const auto* asset = dynamic_cast<const T*>(item)) f(*asset);
    }
}

}  // namespace

void Reset() {
// Expands to one assignment per scalar in DUSTMERE_GLOBAL_SCALARS, such as carts = 3. Collections
// are not in that list, so a new one needs its own clear() below.
#define DUSTMERE_RESET_SCALAR(type, field, initial) field = initial;
    DUSTMERE_GLOBAL_SCALARS(DUSTMERE_RESET_SCALAR)
#undef DUSTMERE_RESET_SCALAR
    quests.clear();
    resources.clear();
    resourcesShop.clear();
    instruments.clear();
    buildings.clear();
    researches.clear();
    heroes.clear();
    boosts.clear();
    boostsActive.clear();
    resourcesIdleTime.clear();
    notifications.clear();
    resourceTracked.clear();
}

void CreateNullLists() {
    CreateNullListAllQuests();
    CreateNullListAllResources();
    CreateNullListForInstruments();
    CreateNullListForBuildings();
    CreateNullListForResearches();
    CreateNullListForHeroes();
    CreateNullDictionaryAllBoosts();
}

void CreateNullListAllQuests() {
    quests.clear();
    // Fetched after the clear, so a missing map leaves the list empty rather than stale.
    const auto* dict = ScriptableQuest::dict();
    if (!dict) return;
    for (const auto& [hash, quest] : *dict) quests.push_back(Quest{quest->name, false, 0, false, quest});
}

void CreateNullListAllResources() {
    resources = {};
    resourcesShop = {};
    ForEachItemOfKind<ScriptableResource>([](const ScriptableResource& resource) {
        // Both lists get their record in the same step, which keeps an index in one valid for the
        // same resource in the other.
        resources.push_back(Resource{resource.name, 0, &resource});
        resourcesShop.push_back(Resource{resource.name, 0, &resource});
    });
}

void CreateNullListForInstruments() {
    instruments = {};
    ForEachItemOfKind<ScriptableInstrument>([](const ScriptableInstrument& tool) {
        instruments.push_back(Instrument{tool.name, 0, &tool});
    });
}

void CreateNullListForBuildings() {
    buildings = {};
    const auto* dict = ScriptableBuilding::dict();
    if (!dict) return;
    for (const auto& [hash, building] : *dict) {
        Buildings record;
        record.name = building->name;
        record.item = building;
        // Sized from the definition so that entry i of minedResources or craft has its slot i in
        // the record; a building with two recipes gets two false flags and two 0.0 times.
        record.resources.assign(building->minedResources.size(), 0);
        record.craft.assign(building->craft.size(), false);
        record.lastTimeCraft.assign(building->craft.size(), 0.0f);
        buildings.push_back(std::move(record));
    }
}

void CreateNullListForResearches() {
    researches = {};
    const auto* dict = ScriptableResearch::dict();
    if (!dict) return;
    for (const auto& [hash, research] : *dict) {
        researches.push_back(Research{research->name, 0, 0, false, 0, research});
    }
}

void CreateNullListForHeroes() {
    heroes = {};
    ForEachItemOfKind<ScriptablePeople>([](const ScriptablePeople& hero) {
        heroes.push_back(People{hero.name, 0, 0, "", &hero});
    });
}

void CreateNullDictionaryAllBoosts() {
    boosts = {};
    ForEachItemOfKind<ScriptableBoost>([](const ScriptableBoost& boost) { boosts.emplace(boost.name, 0); });
}

int FindResourceIndexInGlobalList(const std::string& name) {
    return FindFirst(resources, name);
}
int FindResourceIndexInGlobalListShop(const std::string& name) {
    return FindFirst(resourcesShop, name);
}
int FindInstrumentIndexInGlobalList(const std::string& name) {
    return FindFirst(instruments, name);
}
int FindBuildingIndexInGlobalList(const std::string& name) {
    return FindFirst(buildings, name);
}
int FindResearchIndexInGlobalList(const std::string& name) {
    return FindFirst(researches, name);
}
int FindHeroIndexInGlobalList(const std::string& hero) {
    return FindFirst(heroes, hero);
}

int FindQuestIndexInGlobalList(const std::string& name) {
    for (size_t i = 0; i < quests.size(); ++i) {
        // Records without an asset are skipped, so a quest whose item is null cannot be found,
        // even by its own record name.
        if (quests[i].item && quests[i].item->name == name) return static_cast<int>(i);
    }
    return -1;
}

int FindHeroIndexInGlobalListByPlace(const std::string& buildingName) {
    for (size_t i = 0; i < heroes.size(); ++i) {
        // The first hero placed there wins; an empty argument matches the first hero whose placeId
        // is empty.
        if (heroes[i].placeId == buildingName) return static_cast<int>(i);
    }
    return -1;
}

bool AddNotificationUnlessListed(const Notifications& notification) {
    // Compares whole entries with ==, scanning the list on each call.
    if (std::find(notifications.begin(), notifications.end(), notification) != notifications.end()) {
        return false;
    }
    notifications.push_back(notification);
    return true;
}

void AddNotification(const Notifications& notification) {
    notifications.push_back(notification);
}

}  // namespace Global
