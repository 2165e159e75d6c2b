#pragma once
// Saving and loading the whole game through the preference store, with its key scheme. Open
// the store first (state/StoreOpening.h); without one, an in-memory store is used.
#include <string>

#include "state/StoreOpening.h"

namespace Global {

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
