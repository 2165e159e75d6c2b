#pragma once
// Lines the game tells the player about its own workings (saving, the save file, bursts of
// messages), in the player's language.
#include <cstddef>
#include <string>

#include "state/Texts.h"

namespace PlayerMessages {

inline std::string SaveFailed() {
    return Texts::Get("messages.saveFailed");
}

// The save file could not be read at start; it was kept under that file name.
inline std::string SaveMovedAside(const std::string& keptAs) {
    return Texts::Format("messages.saveMovedAside", {{"file", keptAs}});
}

// Several push messages fell due at once; each is in the notifications.
inline std::string MessagesArrived(size_t count) {
    return Texts::Format("messages.arrived", {{"count", Texts::Number(static_cast<int64_t>(count))}});
}

}  // namespace PlayerMessages
