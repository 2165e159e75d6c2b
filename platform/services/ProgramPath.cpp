/*
 * Tries the PATH folders from left to right and stops at the first match, so their order decides
 * between programs of the same name.
 */
#include "platform/services/ProgramPath.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>

std::string FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    if (!path) return {};
    std::string_view rest = path;
    while (!rest.empty()) {
        const size_t colon = rest.find(':');
        const std::string_view folder = rest.substr(0, colon);
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
        if (folder.empty()) continue;  // the current folder is never searched
        const std::string candidate = std::string(folder) + "/" + program;
        struct stat info {};
        // A folder can carry the execute bit too, so the regular file test is needed beside
        // access.
        if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return {};
}
