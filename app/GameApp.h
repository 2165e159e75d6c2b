#pragma once
// The run of the game after the command line and the content check: the saved-game folder,
// the window (or the offscreen one), the loading scene and then the game, in real time or
// driven by a script.
#include "app/CommandLine.h"

// Returns the process's exit code.
int RunGame(const LaunchOptions& options);
