#pragma once
// Lines the game tells the player about its own workings (saving, the save file, bursts of
// messages), in the player's language.
#include <cstddef>
#include <string>

#include "state/TextMessage.h"
#include "state/Texts.h"

namespace PlayerMessages {

inline TextMessage SaveFailed() {
    return TextMessage::Keyed("messages.saveFailed");
}

// The save file could not be read at start; it was kept under that file name.
inline TextMessage SaveMovedAside(const std::string& keptAs) {
    return TextMessage::Keyed("messages.saveMovedAside").Text("file", keptAs);
}

// Several push messages fell due at once; each is in the notifications.
inline std::string MessagesArrived(size_t count) {
    return Texts::Format("messages.arrived", {{"count", Texts::Number(static_cast<int64_t>(count))}});
}

}  // namespace PlayerMessages
