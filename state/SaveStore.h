#pragma once
// Saving and loading the whole game through the preference store, with its key scheme. Open
// the store first (state/StoreOpening.h); without one, an in-memory store is used.
#include <string>
#include <vector>

#include "state/StoreOpening.h"

namespace Global {

// A plain count of the buildings standing at the last save, shown beside each backup.
inline const std::string kBuildingsBuiltKey = "BuildingsBuilt";

// How one saved value sits in the preference store.
enum class SaveEncoding {
    plain,     // the store's own int, float or text
    protect,   // SafeStore: a hashed key and a checked value
    amount64,  // a whole 64-bit number written as text
};
enum class SavedKind { whole, real, truth, text, amount };  // int32, float, bool, text, int64

struct SavedKey {
    std::string key;  // the key as the game names it (a protected one is stored hashed)
    SaveEncoding encoding;
    SavedKind kind;
};
// Every key a save of the current town writes, in the order it writes them.
std::vector<SavedKey> SavedKeys();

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
