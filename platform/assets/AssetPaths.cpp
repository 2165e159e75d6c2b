/*
 * Builds a short list of candidate folders around the executable and the configured layout, and
 * returns the first one that is a directory, or an error line naming those it tried.
 */
#include "platform/assets/AssetPaths.h"

#include <vector>

namespace fs = std::filesystem;

InstallLayout ConfiguredInstallLayout() { return {DUSTMERE_DATA_FROM_BINARY, DUSTMERE_INSTALLED_DATA}; }

AssetsFolder FindAssetsFolder(const fs::path& executable, const InstallLayout& layout) {
    const fs::path bin = executable.parent_path();
    // For an executable in /opt/game/bin and dataFromBinary ../share/game, the second candidate
    // normalises to /opt/game/share/game/assets.
    std::vector<fs::path> candidates{bin / "assets", (bin / layout.dataFromBinary / "assets").lexically_normal()};
    // An installed binary that was not moved finds the same folder both ways.
    const fs::path installed = layout.installedData / "assets";
    if (layout.installedData.is_absolute() && installed != candidates.back()) candidates.push_back(installed);
    std::error_code error;
    std::string looked;
    for (const fs::path& candidate : candidates) {
        // The error_code overload returns false on failure instead of throwing, so a candidate
        // that cannot be examined is skipped like a missing one.
        if (fs::is_directory(candidate, error)) return {candidate, ""};
        looked += (looked.empty() ? "" : ", ") + candidate.string();
    }
    return {{}, "No assets folder found: looked in " + looked + "; give one with --assets DIR"};
}

AssetsFolder DefaultAssetsFolder() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {{}, "No assets folder found: the program's own path is unknown; give one with --assets DIR"};
    return FindAssetsFolder(executable, ConfiguredInstallLayout());
}
