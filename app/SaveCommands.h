#pragma once
// --export-save FILE and --import-save FILE: the save code moved without opening the game.
#include <optional>

#include "app/CommandLine.h"

// Runs the command the options ask for on the open store; nothing when they ask for none.
std::optional<int> RunSaveCommand(const LaunchOptions& options, const std::string& dataFolder);
