/*
 * Chooses the save folder, creates it and returns either its path or a message for the player.
 * Only the first source that applies is used: if its folder cannot be made, the next one is not
 * tried.
 */
#include "platform/store/DataFolder.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

}  // namespace

DataFolder PrepareDataFolder(const std::string& dataDirOption) {
    fs::path folder;
    if (!dataDirOption.empty()) {
        // Taken as given, with no "dustmere" added, unlike the folders below.
        folder = dataDirOption;
    } else if (fs::path xdg = Environment("XDG_DATA_HOME"); xdg.is_absolute()) {
        folder = xdg / "dustmere";  // a relative value is to be ignored, as the XDG rules say
    } else if (std::string home = Environment("HOME"); !home.empty()) {
        folder = fs::path(home) / ".local" / "share" / "dustmere";
    } else {
        return {"",
                "Dustmere cannot find a folder for its saves: neither XDG_DATA_HOME nor HOME is set "
                "(start it with --data-dir DIR)."};
    }
    std::error_code error;
    // An existing folder is no error here, so this can run at every start.
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder)) {
        return {"", "Dustmere cannot create its save folder " + folder.string() + ": " +
                        (error ? error.message() : "a file of that name is in the way") + "."};
    }
    return {folder.string(), ""};
}
