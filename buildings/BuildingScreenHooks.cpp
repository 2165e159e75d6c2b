/*
 * Passes each message to the handler registered for its kind, or to the info log while there is
 * none, errors included.
 */
#include "buildings/BuildingScreenHooks.h"

#include "platform/engine/Log.h"

namespace BuildingScreenHooks {

namespace {

MessageHandler showInfoHandler;
MessageHandler showErrorHandler;

void Send(const MessageHandler& handler, const std::string& message) {
    // Calling an empty std::function would throw.
    if (handler)
        handler(message);
    else
        Log::Info(message);
}

}  // namespace

// Replaces the earlier handler; an empty one brings logging back.
void SetShowInfo(MessageHandler showInfo) {
    showInfoHandler = std::move(showInfo);
}
void SetShowError(MessageHandler showError) {
    showErrorHandler = std::move(showError);
}
void ShowInfo(const std::string& message) {
    Send(showInfoHandler, message);
}
void ShowError(const std::string& message) {
    Send(showErrorHandler, message);
}

}  // namespace BuildingScreenHooks
