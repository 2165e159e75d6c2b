/*
 * Tests a list of required researches against the levels in researches, stopping at the first one
 * that fails.
 */
#include "state/ResearchRequirements.h"

namespace Global {

bool CheckRequiredResearcheslist(const std::vector<ScriptableResearchAndLevel>& list) {
    for (const ScriptableResearchAndLevel& required : list) {
        if (!required.item) return false;
        int index = FindResearchIndexInGlobalList(required.item->name);
        if (index < 0 || researches[index].level < required.researachLevel) return false;
    }
    // An empty list ends here, so no requirements means fulfilled.
    return true;
}

}  // namespace Global
