/*
 * Decides whether a building may start its next construction or be raised at once for coins, and
 * writes the outcome into its record in Global::buildings. Costs, time and requirements are looked
 * up with the level the record has before it rises. StartConstruction pays and sets a countdown
 * that the production tick runs down, while CompleteConstructionForCoins takes coins and skips the
 * wait; both ways end in FinishConstruction, which raises the level. Records are changed as
 * copies, so nothing counts until the copy is stored back.
 */
#include "buildings/Construction.h"

#include "economy/Ledger.h"
#include "state/ContentTexts.h"
#include "state/PlayerHooks.h"
#include "state/ResearchRequirements.h"
#include "state/Texts.h"
#include "state/Workforce.h"

namespace {

// A building without a record counts as not reached, even for a required level of 0. The entry's
// item must not be null.
bool BuildingReached(const ScriptableBuildingAndAmountOrLevel& entry) {
    int32_t index = Global::FindBuildingIndexInGlobalList(entry.item->name);
    return index != -1 && Global::buildings[index].level >= entry.requiredBuildingLevel;
}

}  // namespace

namespace Global {

std::vector<ScriptableItemAndAmount> IngredientsListForBuilding(const ScriptableBuilding& building,
                                                                int32_t level) {
    std::vector<ScriptableItemAndAmount> list;
    for (const ItemAmountAtLevel& ingredient : IngredientsAtLevel(building.ingredients, level))
        list.push_back({ingredient.item, ingredient.amount});
    return list;
}

void DecreaseBuildingTimeByAds(const std::string& name) {
    int32_t index = FindBuildingIndexInGlobalList(name);
    if (index == -1) return;
    Buildings record = buildings[index];
    if (record.adsAmount < 1) return;
    // The cut comes from the full table time, not from what is left, so both videos take off the
    // same amount: a build time of 1000 s loses 150 s each time, and 100 s left become 0. Reaching
    // 0 does not finish the construction here; the next tick finds no time left and completes it.
    float cut = static_cast<float>(static_cast<double>(record.item->buildTime.Get(record.level)) * 0.15);
    record.adsAmount -= 1;
    record.time = record.time <= cut ? 0 : record.time - cut;
    buildings[index] = record;
}

bool ClearTheAreas() {
    for (const Buildings& record : buildings)
        if (record.level > 0 && record.item->clearTheAreasForBuildings) return true;
    return false;
}

}  // namespace Global

std::vector<ScriptableResearchAndLevel> requiredResearches(const ScriptableBuilding& building,
                                                           int32_t level) {
    std::vector<ScriptableResearchAndLevel> list;
    for (const ScriptableResearchAndLevel& entry : building.requiredResearches)
        if (entry.forLevel == level) list.push_back(entry);
    return list;
}

std::vector<ScriptableBuildingAndAmountOrLevel> requiredBuildings(const ScriptableBuilding& building,
                                                                  int32_t level) {
    std::vector<ScriptableBuildingAndAmountOrLevel> list;
    // For the construction from level 2 to 3 this picks the entries marked 3, while
    // requiredResearches picks those marked 2. Callers pass 2 to both.
    for (const ScriptableBuildingAndAmountOrLevel& entry : building.requiredBuildings)
        if (entry.forLevel == level + 1) list.push_back(entry);
    return list;
}

bool CheckRequiredIngredients(const ScriptableBuilding& building, int32_t level) {
    for (const ScriptableItemAndAmount& ingredient : Global::IngredientsListForBuilding(building, level))
        if (Global::GetItemAmount(ingredient.item) < ingredient.amount) return false;
    return true;
}

bool CheckRequiredResearches(const ScriptableBuilding& building, int32_t currentLevel) {
    return Global::CheckRequiredResearcheslist(requiredResearches(building, currentLevel));
}

bool CheckRequiredBuildings(const ScriptableBuilding& building, int32_t currentLevel) {
    for (const ScriptableBuildingAndAmountOrLevel& entry : requiredBuildings(building, currentLevel))
        if (!BuildingReached(entry)) return false;
    return true;
}

void DecreaseItemsThenBuild(const ScriptableBuilding& building, int32_t level) {
    // The same shop-first payment as any other cost.
    Global::DecreaseItems(Global::IngredientsListForBuilding(building, level));
}

float ConstructionTime(const ScriptableBuilding& building, int32_t level) {
    float time = building.buildTime.Get(level);
    return Global::adsDisabled ? time * 0.7f : time;
}

bool CanStartConstruction(const ScriptableBuilding& building) {
    int32_t index = Global::FindBuildingIndexInGlobalList(building.name);
    if (index == -1) return false;
    const Buildings& record = Global::buildings[index];
    const int32_t level = record.level;
    // buildComplete is true while a construction is under way, not once it is done. The level
    // bound comes first, so at the top level the tables below are not consulted.
    return level < building.maxLevel && !record.buildComplete &&
           Global::WorkersFree() >= building.workersNeed.Get(level) &&
           CheckRequiredIngredients(building, level) && CheckRequiredResearches(building, level) &&
           CheckRequiredBuildings(building, level);
}

bool CanCompleteForCoins(const ScriptableBuilding& building) {
    int32_t index = Global::FindBuildingIndexInGlobalList(building.name);
    if (index == -1) return false;
    const int32_t level = Global::buildings[index].level;
    return level < building.maxLevel && Global::GetCoinsAmount() >= building.coins.Get(level) &&
           CheckRequiredResearches(building, level) && CheckRequiredBuildings(building, level);
}

bool StartConstruction(const ScriptableBuilding& building) {
    if (!CanStartConstruction(building)) return false;
    // The index is valid here, since CanStartConstruction refuses a building without a record.
    int32_t index = Global::FindBuildingIndexInGlobalList(building.name);
    Buildings record = Global::buildings[index];
    int32_t level = record.level;
    DecreaseItemsThenBuild(building, level);
    record.time = ConstructionTime(building, level);
    record.buildComplete = true;
    record.workersBuild = building.workersNeed.Get(level);
    record.adsAmount = 2;
    record.showRedPrompt = false;
    Global::buildings[index] = record;
    return true;
}

bool CompleteConstructionForCoins(const ScriptableBuilding& building) {
    if (!CanCompleteForCoins(building)) return false;
    int32_t index = Global::FindBuildingIndexInGlobalList(building.name);
    Buildings record = Global::buildings[index];
    // The price must be read before FinishConstruction raises the level, or the next level's price
    // would be taken.
    Global::DecreaseCoins(building.coins.Get(record.level));
    FinishConstruction(record);
    record.adsAmount = 0;
    Global::buildings[index] = record;
    PlayerHooks::Info(Texts::Format("construction.completed", {{"building", ContentTexts::Name(building)}}));
    if (building.inhabitantsIncrease.baseValue > 0) Global::MoveInhabitantsFromStock();
    return true;
}

// Changes only the record passed in; the caller stores it. Builders replace a mine's miners rather
// than join them: 3 miners and 4 builders leave 4 miners. They are handed over before workersBuild
// is cleared, and a coin purchase with no construction running keeps the miners as they were.
void FinishConstruction(Buildings& record) {
    // Only a running construction has builders to hand over.
    if (record.buildComplete && record.item->buildingType == BuildingsType::mining)
        record.workersMining = record.workersBuild;
    record.level += 1;
    record.time = 0;
    record.buildComplete = false;
    record.workersBuild = 0;
    // A quest may have marked the building while it was already under way.
    record.showRedPrompt = false;
}
