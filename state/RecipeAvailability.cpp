/*
 * Filters a building's recipes by finished research and finds a recipe's place in the full list.
 */
#include "state/RecipeAvailability.h"

#include "state/ResearchRequirements.h"

namespace Global {

// Null and locked entries are left out, so positions here can differ from those in craft: with the
// first recipe locked, the second comes at 0.
std::vector<const ScriptableRecipe*> availableRecipes(const ScriptableBuilding& building, int /*level*/) {
    std::vector<const ScriptableRecipe*> available;
    for (const ScriptableRecipe* recipe : building.craft) {
        if (recipe && CheckRequiredResearcheslist(recipe->researches)) available.push_back(recipe);
    }
    return available;
}

int FindIndexRecipeIndexInBuilding(const ScriptableBuilding& building, const ScriptableRecipe& recipe) {
    for (size_t i = 0; i < building.craft.size(); ++i)
        if (building.craft[i] == &recipe) return static_cast<int>(i);
    return -1;
}

}  // namespace Global
