#pragma once
// Where the player's files live: --data-dir, else $XDG_DATA_HOME/dustmere, else
// ~/.local/share/dustmere. The folder is created when missing.
#include <string>

struct DataFolder {
    std::string path;   // empty when no folder could be found or made
    std::string error;  // for the player when path is empty
};

DataFolder PrepareDataFolder(const std::string& dataDirOption);
