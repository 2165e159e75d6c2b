#pragma once
// The real-time economy: every frame each building earns dollars, mines into its internal
// stock, runs its recipes, carries goods to the storages and counts its construction down.
#include <cstddef>
#include <functional>
#include <string>

#include "state/Records.h"

// Advances every building of Global::buildings, in list order, by dt seconds.
void ProductionTick(float dt);

// Carriers walking the map take the goods of a building while they are on duty; the tick's own
// transport then leaves that building to them, so one load is never carried twice. The map
// sets it for the building at that index of Global::buildings.
void SetCarriedOnMap(size_t buildingIndex, bool carried);
bool CarriedOnMap(size_t buildingIndex);

// Seconds between two mining events of a built building, as the tick counts them: the
// building's miningRate at its level, shortened by its manager.
float MiningInterval(const Buildings& record);
// What the building's miners bring of one of its mined resources in a minute, on average: one
// draw per interval (a frame at the shortest), each miner bringing the resource's amount when
// the draw falls under its yield.
float MinedPerMinute(const Buildings& record, const ScriptableItemForResources& mined);
