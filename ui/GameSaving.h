#pragma once
// Saving as the player sees it: a save that fails is told on the message panel (the previous
// save stays as it was), and so is a damaged save file that was moved aside at start.
#include <string>

namespace GameSaving {

// SaveAllData, telling the player when it fails; true when the game was saved.
bool SaveAndTell();
// False when the latest SaveAndTell failed (the final one decides the exit status at quit).
bool LastSaveSucceeded();

// Remembers the new name of a save moved aside at start, told once by TellStartNotice.
void SetMovedAsideSave(const std::string& movedTo);
void TellStartNotice();

}  // namespace GameSaving
