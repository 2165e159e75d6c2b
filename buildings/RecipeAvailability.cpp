/*
 * Filters a building's craft list down to the recipes whose researches pass, skipping null
 * entries; the list's own pointers are returned, not copies.
 */
#include "buildings/RecipeAvailability.h"

#include "research/ResearchRequirements.h"

namespace Global {

std::vector<const ScriptableRecipe*> availableRecipes(const ScriptableBuilding& building, int /*level*/) {
    std::vector<const ScriptableRecipe*> available;
    for (const ScriptableRecipe* recipe : building.craft) {
        if (recipe && CheckRequiredResearcheslist(recipe->researches)) available.push_back(recipe);
    }
    return available;
}

}  // namespace Global
