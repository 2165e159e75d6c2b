#pragma once
// The real-time economy: every frame each building earns dollars, mines into its internal
// stock, runs its recipes, carries goods to the storages and counts its construction down.
#include <functional>
#include <string>

// Advances every building of Global::buildings, in list order, by dt seconds.
void ProductionTick(float dt);

// A recipe that stops says why in the building screen's error panel; the screen sets the
// handler when it is created. Until then the message is only logged.
using RecipeErrorHandler = std::function<void(const std::string& message)>;
void SetRecipeErrorHandler(RecipeErrorHandler handler);
