/*
 * Takes the first source that applies and makes sure its folder exists. An unusable folder is an
 * error, not a reason to try the next source.
 */
#include "app/DataDir.h"

#include <filesystem>
#include <system_error>

DataDirResult ResolveDataDir(const std::string& option, const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    fs::path dir;
    if (!option.empty()) {
        dir = option;
    } else if (xdgDataHome && fs::path(xdgDataHome).is_absolute()) {
        // A relative XDG_DATA_HOME is invalid and ignored, as the base-directory rules say.
        dir = fs::path(xdgDataHome) / "dustmere";
    } else if (home && *home) {
        dir = fs::path(home) / ".local" / "share" / "dustmere";
    } else {
        return {"", "Cannot find a folder for the saved game: HOME is not set; pass --data-dir DIR"};
    }
    std::error_code error;
    fs::create_directories(dir, error);
    std::error_code checkError;
    // What counts is whether a folder is there now. An error from creating it is preferred in the
    // message, since it tells why the folder is missing.
    if (!fs::is_directory(dir, checkError)) {
        if (!error) error = checkError;
        return {"", "Cannot use " + dir.string() + " for the saved game" +
                        (error ? ": " + error.message() : ": it is not a folder")};
    }
    return {dir.string(), ""};
}
