#pragma once
// Saving as the player sees it: a save that fails is told on the message panel (the previous
// save stays as it was), and so is a damaged save file that was moved aside at start.
#include <string>
#include <vector>

#include "state/ContentDefinitions.h"

namespace GameSaving {

// SaveAllData, telling the player when it fails; true when the game was saved.
bool SaveAndTell();
// Global::StartNewGame, telling the player when the new town could not be saved.
bool StartNewGameAndTell(const std::vector<ScriptableItemAndAmount>& startResources);
// False when the latest SaveAndTell failed (the final one decides the exit status at quit).
bool LastSaveSucceeded();

// Remembers the new name of a save moved aside at start, told once by TellStartNotice.
void SetMovedAsideSave(const std::string& movedTo);
void TellStartNotice();
// The name remembered by SetMovedAsideSave, taken over by the caller (TellStartNotice then says
// nothing): the saves screen offers a backup instead.
std::string TakeMovedAsideSave();

}  // namespace GameSaving
