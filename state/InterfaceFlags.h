#pragma once
// Which screens are open and which menu buttons carry a red mark. The menu and the map open and
// close screens by these flags, each screen reads its own, and a rule raises a mark, so none of
// them needs another's header for it.
struct ScriptableBuilding;

namespace InterfaceFlags {

// A screen refreshes what it shows while its flag is set.
inline bool showTownInfo = false;
inline bool showTownResources = false;
inline bool showTownInstruments = false;
inline bool showTownQuests = false;
inline bool showBuilding = false;  // the build list
inline bool showBuildingInfo = false;
inline bool showResearchPanel = false;
inline bool showHeroes = false;
inline bool showBoosts = false;
inline bool showShop = false;
// The building the build screen's info and manage panels show.
inline const ScriptableBuilding* selectedBuilding = nullptr;

// Red marks on the menu buttons, cleared by their button.
inline bool showRedInfoQuest = false;  // no mark of its own; only a new game clears it
inline bool showRedInfoBuild = false;
inline bool showRedInfoResearch = false;
inline bool showRedInfoHeroes = false;
inline bool showRedInfoBoosts = false;
inline bool showRedInfoShop = false;

// A new game closes the town tabs, the build list, research and boosts and clears every mark.
void ClearForNewGame();
// Every screen closed, every mark cleared, nothing selected: as at the start of the program.
void Reset();

}  // namespace InterfaceFlags
