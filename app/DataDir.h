#pragma once
// Where the saved game lives: --data-dir, else $XDG_DATA_HOME/dustmere, else
// ~/.local/share/dustmere. The folder is created when missing.
#include <string>

struct DataDirResult {
    std::string path;   // empty on failure
    std::string error;  // one line for the player
};

// xdgDataHome and home are the environment's values (nullptr when unset).
DataDirResult ResolveDataDir(const std::string& option, const char* xdgDataHome, const char* home);
