#pragma once
#include <vector>

#include "state/Global.h"

namespace Global {

// The building's recipes whose required researches are done, in order; level is not used.
std::vector<const ScriptableRecipe*> availableRecipes(const ScriptableBuilding& building, int level);
// Position of the recipe in the building's list (its flag and countdown in the record), or -1.
int FindIndexRecipeIndexInBuilding(const ScriptableBuilding& building, const ScriptableRecipe& recipe);

}  // namespace Global
