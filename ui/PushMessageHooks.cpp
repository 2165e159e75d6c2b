/*
 * Keeps one replaceable callback, so callers can schedule messages without depending on the system
 * that delivers them.
 */
#include "ui/PushMessageHooks.h"

namespace PushMessageHooks {

namespace {
Scheduler scheduler;
}  // namespace

void SetCreateNotification(Scheduler createNotification) {
    scheduler = std::move(createNotification);
}

void CreateNotification(const std::string& text, float seconds) {
    if (scheduler) scheduler(text, seconds);
}

}  // namespace PushMessageHooks
