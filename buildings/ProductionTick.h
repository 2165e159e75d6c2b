#pragma once
// The real-time economy: every frame each building earns dollars, mines into its internal
// stock, runs its recipes, carries goods to the storages and counts its construction down.

// Advances every building of Global::buildings, in list order, by dt seconds.
void ProductionTick(float dt);
// Its messages go through BuildingScreenHooks: the completion message to ShowInfo, a stopped
// recipe to ShowError.
