#pragma once
// Starting over: the town goes back to its first day, and the store changes with it in one
// step, so a game killed halfway holds either the old town or the new one, never a mix.
#include <vector>

#include "state/ContentDefinitions.h"

namespace Global {

// The progress of buildings, researches and heroes, the inhabitants, workers, horses, carts and
// notifications back to a first start with `startResources` added; then the progress keys are
// deleted and the new town saved in one transaction. False (and logged) when that could not be
// written: the store still holds the old town whole.
bool StartNewGame(const std::vector<ScriptableItemAndAmount>& startResources);

}  // namespace Global
