/*
 * Wraps the saving calls so that a failure reaches the player and its outcome is remembered. The
 * name of a save moved aside is kept until either TellStartNotice or TakeMovedAsideSave uses it;
 * whichever comes first empties it.
 */
#include "ui/GameSaving.h"

#include <filesystem>
#include <utility>

#include "economy/NewGame.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "ui/PlayerMessages.h"
#include "ui/UIInfo.h"

namespace {

// True from the start, so a session that never saved does not count as failed.
bool lastSaveSucceeded = true;
std::string movedAsideSave;

// On the message panel for a moment and in the notifications until the player reads it.
void Tell(const TextMessage& text) {
    // Without the panel the message still reaches the notifications.
    if (UIInfo::singleton) UIInfo::singleton->Show(text.Compose());
    Global::AddNotification({nullptr, text, NotificationsType::none});
}

bool TellWhenFailed(bool saved) {
    lastSaveSucceeded = saved;
    if (!saved) Tell(PlayerMessages::SaveFailed());
    return saved;
}

}  // namespace

namespace GameSaving {

bool SaveAndTell() {
    return TellWhenFailed(Global::SaveAllData());
}

bool StartNewGameAndTell(const std::vector<ScriptableItemAndAmount>& startResources) {
    return TellWhenFailed(Global::StartNewGame(startResources));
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
    // Only the file name is shown, without folders: "saves/town.old" becomes "town.old".
    Tell(PlayerMessages::SaveMovedAside(std::filesystem::path(movedAsideSave).filename().string()));
    movedAsideSave.clear();
}

}  // namespace GameSaving
