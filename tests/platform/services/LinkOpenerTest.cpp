/*
 * Runs Links().Open from a folder holding a planted xdg-open script and expects it to refuse
 * instead of starting that script. A guard object swaps the working folder and PATH for the length
 * of the test.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "platform/services/LinkOpener.h"
#include "tests/support/TempDir.h"

namespace {

// Runs the test from `folder` with `path` as PATH, and puts both back.
class WorkingFolderAndPath {
public:
    WorkingFolderAndPath(const std::string& folder, const std::string& path)
        : previousFolder(std::filesystem::current_path()) {
        if (const char* old = std::getenv("PATH")) previousPath = old;
        std::filesystem::current_path(folder);
        setenv("PATH", path.c_str(), 1);
    }
    ~WorkingFolderAndPath() {
        std::filesystem::current_path(previousFolder);
        setenv("PATH", previousPath.c_str(), 1);
    }

private:
    std::filesystem::path previousFolder;
    std::string previousPath;
};

}  // namespace

TEST(LinkOpener, AnEmptyPathEntryNeverRunsAProgramFromTheCurrentFolder) {
    TempDir folder;
    const std::string planted = folder.File("xdg-open");
    TempDir::WriteBytes(planted, "#!/bin/sh\ntouch planted-ran\n");
    ASSERT_EQ(chmod(planted.c_str(), 0755), 0);
    TempDir empty;
    // The leading colon makes an empty first PATH entry, which by POSIX convention means the
    // current folder. The other entry has no programs, so Open finds nothing to run.
    WorkingFolderAndPath from(folder.path, ":" + empty.path);

    EXPECT_FALSE(Links().Open("https://example.org/"));
}
