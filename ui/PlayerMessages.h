#pragma once
// Lines the game tells the player about its own workings (saving, the save file, bursts of
// messages). Plain English, kept together so the language files can take them over in one go.
#include <cstddef>
#include <string>

namespace PlayerMessages {

inline constexpr const char* saveFailed = "The game could not be saved; your last save is kept.";

// The save file could not be read at start; it was kept under that file name.
inline std::string SaveMovedAside(const std::string& keptAs) {
    return "Your save could not be read, so a new town begins. It is kept as " + keptAs + ".";
}

// Several push messages fell due at once; each is in the notifications.
inline std::string MessagesArrived(size_t count) {
    return std::to_string(count) + " messages arrived; they are in your notifications.";
}

}  // namespace PlayerMessages
