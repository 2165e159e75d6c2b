#include "platform/assets/AssetPaths.h"

#include <gtest/gtest.h>

#include "tests/state/content/ContentFixture.h"

// The build tree keeps assets beside the executable; an install keeps them under share/.
TEST(AssetPaths, FindsTheBuildAndTheInstalledLayout) {
    ContentFolder tree;
    const std::filesystem::path& root = tree.root;
    tree.Touch("build/dustmere");
    std::filesystem::create_directories(root / "build/assets");
    tree.Touch("prefix/bin/dustmere");
    std::filesystem::create_directories(root / "prefix/share/dustmere/assets");

    EXPECT_EQ(FindAssetsFolder(root / "build/dustmere").path, root / "build/assets");
    EXPECT_EQ(FindAssetsFolder(root / "prefix/bin/dustmere").path, root / "prefix/share/dustmere/assets");
}

TEST(AssetPaths, SaysWhereItLookedWhenThereAreNone) {
    ContentFolder tree;
    AssetsFolder found = FindAssetsFolder(tree.root / "bin/dustmere");
    EXPECT_TRUE(found.path.empty());
    EXPECT_EQ(found.error, "No assets folder found: looked for " + (tree.root / "bin/assets").string() +
                               " and " + (tree.root / "share/dustmere/assets").string() +
                               "; give one with --assets DIR");
}
