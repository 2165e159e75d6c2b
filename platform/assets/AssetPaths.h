#pragma once
// Where the game's assets are when the command line does not say.
#include <filesystem>
#include <string>

struct AssetsFolder {
    std::filesystem::path path;  // empty when none was found
    std::string error;           // one line saying where it looked, when none was found
};

// Beside the executable (the build tree links build/<preset>/assets to the source assets), or
// <prefix>/share/dustmere/assets for an installed <prefix>/bin/dustmere.
AssetsFolder FindAssetsFolder(const std::filesystem::path& executable);

// The same for the running program.
AssetsFolder DefaultAssetsFolder();
