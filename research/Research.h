#pragma once
// The research rules the research screen calls: what a level costs and needs, whether its two
// purchase buttons can be pressed, starting a level, buying it for coins, and the countdown
// every frame. A level from L to L + 1 is evaluated at L, the research's current level.
#include <cstdint>
#include <vector>

#include "state/Global.h"

// Requirement and cost rows for a research at `level`. Researches required are keyed by the
// current level, buildings required by the level being researched (level + 1).
std::vector<ScriptableItemAndAmount> ingredientsList(const ScriptableResearch& research, int32_t level);
// Stored plus shop stock covers every ingredient; an equal stock is enough.
bool CheckRequiredIngredients(const ScriptableResearch& research, int32_t level);
// Pays the ingredients, shop stock first; no floor at zero, so callers check first.
void DecreaseItemsThenResearch(const ScriptableResearch& research, int32_t level);
std::vector<ScriptableResearchAndLevel> requiredResearches(const ScriptableResearch& research, int32_t level);
bool CheckRequiredResearches(const ScriptableResearch& research, int32_t level);
std::vector<ScriptableBuildingAndAmountOrLevel> requiredBuildings(const ScriptableResearch& research,
                                                                  int32_t level);
bool CheckRequiredBuildings(const ScriptableResearch& research, int32_t currentLevel);

namespace Global {

// Whether buttonResearch is interactable: dollars, free workers, ingredients, requirements, a
// level left, and no level running or awaiting completion.
bool CanStartResearch(const ScriptableResearch& research);
// Whether buttonResearchShop is interactable: coins, requirements, a level left. A level
// bought and not yet completed cannot be bought again.
bool CanBuyResearchForCoins(const ScriptableResearch& research);

// buttonResearch: pays dollars and ingredients, holds the workers and starts the countdown (0.7
// of the time while ads are disabled); schedules the push message for the full time. Does
// nothing when the button could not be pressed.
void StartResearch(const ScriptableResearch& research);
// buttonResearchShop: pays the coins and lets the next frame complete the level (a running one
// included). Does nothing when the button could not be pressed.
void BuyResearchForCoins(const ScriptableResearch& research);

// Every frame: running researches count down (faster with prayer for research speed); one found
// at or below 0 completes.
void UpdateResearches(float dt);
// Raises the level of researches[index], releases its workers and announces it.
void CompleteResearch(int index);

}  // namespace Global
