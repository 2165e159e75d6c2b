#pragma once
// Saving and loading the whole game through the preference store, with its key scheme. Open
// the store first (state/StoreOpening.h); without one, an in-memory store is used.
#include <string>

#include "state/StoreOpening.h"

namespace Global {

// A plain count of the buildings standing at the last save, shown beside each backup.
inline const std::string kBuildingsBuiltKey = "BuildingsBuilt";

// True when a saved game exists. On first start only chooses and writes "Language".
bool LoadSettings();
// Builds the fresh state, then lays the saved progress over it; true when there was one.
bool LoadAllData();
// One transaction: all of it lands or, when a write fails, none (the previous save stays whole).
// Returns false (and logs) when nothing was saved.
bool SaveAllData();
// The progress keys of buildings, researches and heroes, for a new game.
void DeleteAllDataFromStore();

}  // namespace Global
