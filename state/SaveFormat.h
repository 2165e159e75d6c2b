#pragma once
// The format version of the saved game, kept under "SaveFormat". A store older than the game
// is brought up to date here, step by step; one written by a newer game is refused, never misread.
#include <cstdint>
#include <string>

namespace Global {

constexpr int32_t kSaveFormat = 1;
extern const std::string kSaveFormatKey;

struct SaveFormatCheck {
    bool usable = true;
    std::string message;  // for the player when not usable
};

// Run once the store is open, before anything is loaded or saved.
SaveFormatCheck PrepareSaveFormat();
// The format a store of these keys is in: 0 for a save from before the key existed.
int32_t FormatOfStore();
// Brings the open store from format `from` to today's; false (nothing changed) when it cannot.
bool MigrateSaveFormat(int32_t from);
std::string NewerFormatMessage(int32_t found);

}  // namespace Global
