#pragma once
// Where the game's assets are when the command line does not say.
#include <filesystem>
#include <string>

struct AssetsFolder {
    std::filesystem::path path;  // empty when none was found
    std::string error;           // one line saying where it looked, when none was found
};

// Where an installed game keeps its read-only data, as the build was configured.
struct InstallLayout {
    std::filesystem::path dataFromBinary;  // from the executable's folder, e.g. ../share/dustmere
    std::filesystem::path installedData;   // the same under the install prefix, e.g. /usr/share/dustmere
};

InstallLayout ConfiguredInstallLayout();

// Beside the executable (the build tree links build/<preset>/assets to the source assets), then
// <data>/assets relative to the executable (an installed tree moved as a whole, or unpacked
// into another root), then <data>/assets under the install prefix.
AssetsFolder FindAssetsFolder(const std::filesystem::path& executable, const InstallLayout& layout);

// The same for the running program and the configured layout.
AssetsFolder DefaultAssetsFolder();
