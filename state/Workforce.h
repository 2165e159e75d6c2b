#pragma once
// Counting the town's workers and housing, and the carrying and prayer bonuses of buildings
// and researches. Pure reads of the state apart from MoveInhabitantsFromStock and TogglePrayer.
#include "state/Global.h"

namespace Global {

// Inhabitants not assigned anywhere: hunters, water, buildings, running recipes, researches.
int WorkersFree();
// The building's own workers plus the camp's hunters and water workers.
int WorkersInBuilding(int buildingIndex);
// Room for inhabitants: the base plus the housing of every built building.
int AvailableInhabitantsMax();
// Houses waiting inhabitants as far as there is room; the rest keep waiting.
void MoveInhabitantsFromStock();
// Extra load per worker from researches done (each research counts once).
float IncreasesMaximumWeight();
float PrayBonus();
// A built building takes prayers (the chapel).
bool CanPray();
// The chapel's prayer buttons: one prayer at a time; the one under way again stops it.
void TogglePrayer(PreyType prayer);
bool BuildingIsManaged(const ScriptableBuilding& building);
// The building holds mined goods waiting to be carried.
bool CheckMiningResources(const Buildings& building);

}  // namespace Global
