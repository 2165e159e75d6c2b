#pragma once
#include <vector>

#include "state/Global.h"

namespace Global {

// The building's recipes whose required researches are done, in order; level is not used.
std::vector<const ScriptableRecipe*> availableRecipes(const ScriptableBuilding& building, int level);

}  // namespace Global
