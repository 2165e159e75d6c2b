/*
 * Clears the shared interface flags in two widths: Reset runs ClearForNewGame and then clears the
 * three flags and the selected building that a new game leaves as they are.
 */
#include "state/InterfaceFlags.h"

#include <initializer_list>

namespace InterfaceFlags {

void ClearForNewGame() {
    for (bool* flag : {&showTownInfo, &showTownResources, &showTownInstruments, &showTownQuests, &showBuilding,
                       &showResearchPanel, &showBoosts, &showRedInfoQuest, &showRedInfoBuild, &showRedInfoResearch,
                       &showRedInfoHeroes, &showRedInfoBoosts, &showRedInfoShop})
        *flag = false;
}

void Reset() {
    ClearForNewGame();
    for (bool* flag : {&showBuildingInfo, &showHeroes, &showShop}) *flag = false;
    selectedBuilding = nullptr;
}

}  // namespace InterfaceFlags
