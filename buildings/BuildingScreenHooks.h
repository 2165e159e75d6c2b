#pragma once
// The construction and production rules run before the screens that show their messages
// exist. The screens register here when they are created; until then a message is only logged.
#include <functional>
#include <string>

namespace BuildingScreenHooks {

using MessageHandler = std::function<void(const std::string& message)>;

// The one-line information message (UIInfo.Show, which itself heeds showInfoPanel).
void SetShowInfo(MessageHandler showInfo);
// The building screen's error panel (panelError with textError), used when a recipe stops.
void SetShowError(MessageHandler showError);

void ShowInfo(const std::string& message);
void ShowError(const std::string& message);

}  // namespace BuildingScreenHooks
