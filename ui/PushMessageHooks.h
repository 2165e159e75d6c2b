#pragma once
// Push messages are scheduled by rules (research, the fortune wheel) that are built before the
// push-message system. It registers itself here when it is created; until then the message is
// dropped.
#include <functional>
#include <string>

namespace PushMessageHooks {

using Scheduler = std::function<void(const std::string& text, float seconds)>;

// PushMessagesSystem.CreateNotification: a local notification with that body, delivered after
// that many seconds. An empty function removes it.
void SetCreateNotification(Scheduler createNotification);
void CreateNotification(const std::string& text, float seconds);

}  // namespace PushMessageHooks
