#pragma once
// The real-time economy: every frame each building earns dollars, mines into its internal
// stock, runs its recipes, carries goods to the storages and counts its construction down.
#include <cstddef>
#include <functional>
#include <string>

// Advances every building of Global::buildings, in list order, by dt seconds.
void ProductionTick(float dt);

// Carriers walking the map take the goods of a building while they are on duty; the tick's own
// transport then leaves that building to them, so one load is never carried twice. The map
// sets it for the building at that index of Global::buildings.
void SetCarriedOnMap(size_t buildingIndex, bool carried);
bool CarriedOnMap(size_t buildingIndex);

// A recipe that stops says why in the building screen's error panel; the screen sets the
// handler when it is created. Until then the message is only logged.
using RecipeErrorHandler = std::function<void(const std::string& message)>;
void SetRecipeErrorHandler(RecipeErrorHandler handler);
