#pragma once
// Construction and upgrade rules. A construction from level L to L + 1 is evaluated at L: its
// ingredients, builders, time and coin price. The building screen calls these from its panels
// and buttons; the countdown and the timed completion belong to the production tick.
#include <cstdint>
#include <string>
#include <vector>

#include "state/Global.h"

namespace Global {

// {item, Get(level)} of every ingredient line with minlevel <= level < maxLevel, in order.
std::vector<ScriptableItemAndAmount> IngredientsListForBuilding(const ScriptableBuilding& building,
                                                                int32_t level);
// One rewarded-video speed-up of the running construction of that building: 15 % of its build
// time, at most adsAmount times.
void DecreaseBuildingTimeByAds(const std::string& name);
// Some built building clears the building sites of the map.
bool ClearTheAreas();

}  // namespace Global

// Research requirements are keyed by the current level, building requirements by the level
// being built (level + 1).
std::vector<ScriptableResearchAndLevel> requiredResearches(const ScriptableBuilding& building, int32_t level);
std::vector<ScriptableBuildingAndAmountOrLevel> requiredBuildings(const ScriptableBuilding& building,
                                                                  int32_t level);
// Stored amount + shop stock of every applicable ingredient covers its need.
bool CheckRequiredIngredients(const ScriptableBuilding& building, int32_t level);
bool CheckRequiredResearches(const ScriptableBuilding& building, int32_t currentLevel);
bool CheckRequiredBuildings(const ScriptableBuilding& building, int32_t currentLevel);
// Pays the applicable ingredients, shop stock first; no floor at zero, so callers check first.
void DecreaseItemsThenBuild(const ScriptableBuilding& building, int32_t level);

// The countdown a construction from level starts with: 0.7 of the build time while ads are
// disabled.
float ConstructionTime(const ScriptableBuilding& building, int32_t level);
// Whether the apply button can act now: free builders, ingredients, requirements, a level left
// and no construction under way.
bool CanStartConstruction(const ScriptableBuilding& building);
// Whether the coin button can act now: coins, requirements and a level left. A running
// construction may be completed.
bool CanCompleteForCoins(const ScriptableBuilding& building);

// The apply button: pays the ingredients, reserves the builders and starts the countdown
// (0.7 of the build time while ads are disabled). The level rises when the tick completes it.
// Checks CanStartConstruction again before paying (two presses may come in one frame); false,
// changing nothing, when refused. The screen moves the camera itself after a first
// construction (the level is still 0).
bool StartConstruction(const ScriptableBuilding& building);
// The coin button: ends any running construction and raises the level at once, with the
// "Completed construction of the ..." message; no ingredients are paid. Checks
// CanCompleteForCoins again before paying; false, changing nothing, when refused. The screen
// moves the camera itself when the new level is 1.
bool CompleteConstructionForCoins(const ScriptableBuilding& building);
// The record change of a finished construction, whichever way it finished (the tick, time
// away, coins): one level up, the countdown and the builders released; the builders of a
// mine stay on as its miners; the quest mark asking for it clears.
void FinishConstruction(Buildings& record);
