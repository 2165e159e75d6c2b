#include "platform/assets/AssetPaths.h"

#include <gtest/gtest.h>

#include "tests/state/content/ContentFixture.h"

namespace {

const InstallLayout kGamesLayout{"../share/games/dustmere", "/usr/share/games/dustmere"};

// The build tree keeps assets beside the executable; an install keeps them under the data
// folder, found from the executable wherever the tree was unpacked.
TEST(AssetPaths, FindsTheBuildAndTheInstalledLayout) {
    ContentFolder tree;
    const std::filesystem::path& root = tree.root;
    tree.Touch("build/dustmere");
    std::filesystem::create_directories(root / "build/assets");
    tree.Touch("unpacked/usr/games/dustmere");
    std::filesystem::create_directories(root / "unpacked/usr/share/games/dustmere/assets");

    EXPECT_EQ(FindAssetsFolder(root / "build/dustmere", kGamesLayout).path, root / "build/assets");
    EXPECT_EQ(FindAssetsFolder(root / "unpacked/usr/games/dustmere", kGamesLayout).path,
              root / "unpacked/usr/share/games/dustmere/assets");
}

// A binary copied out of its tree still finds the data under the install prefix.
TEST(AssetPaths, FallsBackToTheInstallPrefix) {
    ContentFolder tree;
    std::filesystem::create_directories(tree.root / "prefix/share/dustmere/assets");
    const InstallLayout layout{"../share/dustmere", tree.root / "prefix/share/dustmere"};
    EXPECT_EQ(FindAssetsFolder(tree.root / "elsewhere/dustmere", layout).path,
              tree.root / "prefix/share/dustmere/assets");
}

TEST(AssetPaths, SaysWhereItLookedWhenThereAreNone) {
    ContentFolder tree;
    AssetsFolder found = FindAssetsFolder(tree.root / "bin/dustmere", kGamesLayout);
    EXPECT_TRUE(found.path.empty());
    EXPECT_EQ(found.error, "No assets folder found: looked in " + (tree.root / "bin/assets").string() + ", " +
                               (tree.root / "share/games/dustmere/assets").string() +
                               ", /usr/share/games/dustmere/assets; give one with --assets DIR");
}

}  // namespace
