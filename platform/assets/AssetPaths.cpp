#include "platform/assets/AssetPaths.h"

namespace fs = std::filesystem;

AssetsFolder FindAssetsFolder(const fs::path& executable) {
    fs::path bin = executable.parent_path();
    const fs::path candidates[] = {bin / "assets", (bin.parent_path() / "share" / "dustmere" / "assets")};
    std::error_code error;
    for (const fs::path& candidate : candidates)
        if (fs::is_directory(candidate, error)) return {candidate, ""};
    return {{},
            "No assets folder found: looked for " + candidates[0].string() + " and " +
                candidates[1].string() + "; give one with --assets DIR"};
}

AssetsFolder DefaultAssetsFolder() {
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return {{}, "No assets folder found: the program's own path is unknown; give one with --assets DIR"};
    return FindAssetsFolder(executable);
}
