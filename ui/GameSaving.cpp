#include "ui/GameSaving.h"

#include <filesystem>
#include <utility>

#include "state/Global.h"
#include "state/SaveStore.h"
#include "ui/PlayerMessages.h"
#include "ui/UIInfo.h"

namespace {

bool lastSaveSucceeded = true;
std::string movedAsideSave;

// On the message panel for a moment and in the notifications until the player reads it.
void Tell(const std::string& text) {
    if (UIInfo::singleton) UIInfo::singleton->Show(text);
    Global::AddNotification({nullptr, text, NotificationsType::none});
}

}  // namespace

namespace GameSaving {

bool SaveAndTell() {
    lastSaveSucceeded = Global::SaveAllData();
    if (!lastSaveSucceeded) Tell(PlayerMessages::SaveFailed());
    return lastSaveSucceeded;
}

bool LastSaveSucceeded() {
    return lastSaveSucceeded;
}

void SetMovedAsideSave(const std::string& movedTo) {
    movedAsideSave = movedTo;
}

std::string TakeMovedAsideSave() {
    return std::exchange(movedAsideSave, std::string());
}

void TellStartNotice() {
    if (movedAsideSave.empty()) return;
    Tell(PlayerMessages::SaveMovedAside(std::filesystem::path(movedAsideSave).filename().string()));
    movedAsideSave.clear();
}

}  // namespace GameSaving
