/*
 * Checks how ResolveDataDir picks the folder for the saved game from an option, an XDG value and a
 * home value, creates it, and words the error when it can't be used. The values are handed over as
 * arguments, so the cases don't have to change the process environment. Each test works below its
 * own temporary root.
 */
#include "app/DataDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "tests/support/TempDir.h"

namespace fs = std::filesystem;

namespace {

class DataDirTest : public testing::Test {
protected:
    TempDir temp;
    // Built from temp, so temp must stay declared above it.
    fs::path root{temp.path};
};

TEST_F(DataDirTest, ChoosesOptionThenXdgThenHomeAndCreatesIt) {
    const std::string xdg = (root / "xdg").string();
    const std::string home = (root / "home").string();
    struct Case {
        std::string option;
        const char* xdg;
        const char* home;
        fs::path expected;
    };
    // A null and a relative XDG value both fall through to home. The first row also needs a
    // missing parent folder created.
    const Case cases[] = {
        {(root / "given" / "deep").string(), xdg.c_str(), home.c_str(), root / "given" / "deep"},
        {"", xdg.c_str(), home.c_str(), root / "xdg" / "dustmere"},
        {"", nullptr, home.c_str(), root / "home" / ".local" / "share" / "dustmere"},
        {"", "relative/xdg", home.c_str(), root / "home" / ".local" / "share" / "dustmere"},
    };
    // The last two rows expect the same folder, so the last one also shows that an existing folder
    // is accepted.
    for (const Case& c : cases) {
        const DataDirResult result = ResolveDataDir(c.option, c.xdg, c.home);
        EXPECT_EQ(result.error, "");
        EXPECT_EQ(fs::path(result.path), c.expected);
        EXPECT_TRUE(fs::is_directory(c.expected));
    }
}

TEST_F(DataDirTest, APathTheSystemCannotResolveIsALineNotAnAbort) {
    fs::create_directory_symlink(root / "loop", root / "loop");  // a link to itself
    const std::string loop = (root / "loop").string();
    // Common file systems allow 255 bytes in one name, so 300 makes the lookup itself fail.
    const std::string tooLong = (root / std::string(300, 'd')).string();
    struct Case {
        std::string option;
        const char* xdg;
        const char* home;
        fs::path named;
    };
    const Case cases[] = {
        {tooLong, nullptr, nullptr, tooLong},
        {loop + "/saves", nullptr, nullptr, loop + "/saves"},
        {"", loop.c_str(), nullptr, root / "loop" / "dustmere"},
        {"", nullptr, loop.c_str(), root / "loop" / ".local" / "share" / "dustmere"},
    };
    for (const Case& c : cases) {
        const DataDirResult result = ResolveDataDir(c.option, c.xdg, c.home);
        EXPECT_EQ(result.path, "") << c.named;
        // Only the start is compared, because the reason after the colon comes from the system.
        EXPECT_EQ(result.error.rfind("Cannot use " + c.named.string() + " for the saved game: ", 0), 0u)
            << result.error;
    }
}

TEST_F(DataDirTest, FailsClearlyWhenNoFolderCanBeUsed) {
    // A regular file stands where the folder should be.
    std::ofstream(root / "file") << "x";
    const DataDirResult onFile = ResolveDataDir((root / "file").string(), nullptr, nullptr);
    EXPECT_EQ(onFile.path, "");
    EXPECT_NE(onFile.error.find("Cannot use " + (root / "file").string() + " for the saved game"),
              std::string::npos);
    EXPECT_EQ(ResolveDataDir("", nullptr, nullptr).error,
              "Cannot find a folder for the saved game: HOME is not set; pass --data-dir DIR");
}

}  // namespace
