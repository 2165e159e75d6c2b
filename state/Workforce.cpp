/*
 * Works out free workers, housing and bonuses afresh from the shared lists of buildings and
 * researches, with no running totals to keep in step. WorkersFree and WorkersInBuilding both count
 * a building through OwnWorkers, so a new kind of worker added there reaches both.
 * MoveInhabitantsFromStock takes its ceiling from AvailableInhabitantsMax.
 */
#include "state/Workforce.h"

#include <algorithm>

#include "state/LevelSums.h"

namespace Global {

namespace {

// The two craft lists run in parallel: slot i of the building says whether the recipe in slot i of
// its item is running. The shorter list sets the limit, and an empty recipe slot is skipped.
int RunningRecipeWorkers(const Buildings& building) {
    int workers = 0;
    size_t recipes = std::min(building.craft.size(), building.item->craft.size());
    for (size_t i = 0; i < recipes; ++i) {
        if (building.craft[i] && building.item->craft[i]) workers += building.item->craft[i]->workers;
    }
    return workers;
}

int OwnWorkers(const Buildings& building) {
    return building.workersBuild + building.workersMining + building.workersTransportation +
           RunningRecipeWorkers(building);
}

}  // namespace

int WorkersFree() {
    // Hunters and water workers are counts for the whole town, so they are added once, outside the
    // loop.
    int busy = workersHunters + workersWater;
    for (const Buildings& building : buildings) busy += OwnWorkers(building);
    for (const Research& research : researches) busy += research.workers;
    return inhabitantsCurrent - busy;
}

int WorkersInBuilding(int buildingIndex) {
    // An index outside the list gives 0, without the hunters and water workers.
    if (buildingIndex < 0 || buildingIndex >= static_cast<int>(buildings.size())) return 0;
    return OwnWorkers(buildings[buildingIndex]) + workersHunters + workersWater;
}

int AvailableInhabitantsMax() {
    int room = inhabitantsMax;
    for (const Buildings& building : buildings) {
        const LinearInt& housing = building.item->inhabitantsIncrease;
        // Levels count from 1 but the curve from 0, so a level 1 building reads Get(0).
        if (building.level > 0 && housing.baseValue > 0) room += housing.Get(building.level - 1);
    }
    return room;
}

void MoveInhabitantsFromStock() {
    if (inhabitantsStock < 1) return;
    int room = AvailableInhabitantsMax();
    // With room for 20, 18 living here and 5 waiting, 20 is below 23, so 2 move in and 3 keep
    // waiting.
    if (room < inhabitantsStock + inhabitantsCurrent) {
        // With no free room nobody moves; those already living in the town are never sent back.
        int moved = std::max(0, room - inhabitantsCurrent);
        inhabitantsCurrent += moved;
        inhabitantsStock -= moved;
    } else {
        inhabitantsCurrent += inhabitantsStock;
        inhabitantsStock = 0;
    }
}

float IncreasesMaximumWeight() {
    float bonus = 0;
    for (const Research& research : researches) {
        if (research.level > 0) bonus += research.item->increaseMaxWeight;
    }
    return bonus;
}

float PrayBonus() {
    return BuildingsPrayBonus();
}

bool CanPray() {
    return std::any_of(buildings.begin(), buildings.end(),
                       [](const Buildings& record) { return record.level > 0 && record.item->managedPrayer; });
}

void TogglePrayer(PreyType prayer) {
    prayType = prayType == prayer ? PreyType::none : prayer;
}

bool BuildingIsManaged(const ScriptableBuilding& building) {
    return building.managerAvailable || building.managedSendWorkers || building.managedWorkers ||
           building.managedSellBuyResources || !building.minedResources.empty() || !building.craft.empty() ||
           building.managedPrayer;
}

bool CheckMiningResources(const Buildings& building) {
    return std::any_of(building.resources.begin(), building.resources.end(),
                       [](int64_t stock) { return stock > 0; });
}

}  // namespace Global
