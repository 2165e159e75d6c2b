#pragma once
// Where the game's preference store lives. The app opens it once at start, before
// LoadSettings; until then (and in tests that never open one) an in-memory store stands in.
#include <string>

class PreferenceStore;

namespace Global {

struct StoreOpening {
    bool opened = false;  // false: nothing can be saved; message says why
    std::string message;  // for the player, one line: a failure, or the damaged file moved aside
    std::string movedAside;  // the new name of the damaged save moved aside, else empty
};

// Locks the data folder (which must exist) against a second running copy, then opens
// prefs.sqlite3 there and uses it from now on. CloseStore releases both.
StoreOpening OpenStore(const std::string& dataFolder);
void CloseStore();
PreferenceStore& Preferences();

}  // namespace Global
