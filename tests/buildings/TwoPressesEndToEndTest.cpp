// A player double-clicks Upgrade: both clicks reach the game before the screen refreshes. The
// town pays once, exactly as after a single click.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

#include "tests/support/GameRun.h"
#include "tests/support/PlayerScripts.h"

namespace {

// Each call plays a whole game in its own temporary directory with the same seed, so two results
// differ only through the clicks passed in.
nlohmann::json UpgradeTheHut(const std::string& clicks) {
    TempDir temp;
    const RunResult run = RunGame(temp,
                                  std::string(kBuildTheWoodcuttersHut) +
                                      "click UIMenu/buttonBuild\n"
                                      "wait 0.5\n"
                                      "click UIBuild/content/0/button\n"
                                      "wait 0.5\n"
                                      "click UIBuild/buttonInfoBuild\n"
                                      "wait 0.5\n" +
                                      clicks + "dump after.json\n",
                                  "--headless --seed 7");
    // ASSERT_EQ cannot be used in a function that returns a value, so a failed run still goes on
    // to the parse.
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // With exceptions turned off, a broken dump gives a discarded value, which the contains check
    // in the test then catches.
    return nlohmann::json::parse(TempDir::ReadBytes(temp.File("after.json")), nullptr, false);
}

// A name that is not in the dump counts as not under construction.
bool UnderConstruction(const nlohmann::json& state, const std::string& name) {
    for (const nlohmann::json& entry : state["buildings"])
        if (entry["name"] == name) return entry["buildComplete"].get<bool>();
    return false;
}

TEST(TwoPressesEndToEnd, ADoubleClickOnUpgradePaysOnce) {
    const std::string click = "click UIBuild/buttonBuildUpgradeApply\n";
    const nlohmann::json once = UpgradeTheHut(click);
    // The two click lines follow each other with no wait between them, which is what makes this a
    // double click.
    const nlohmann::json twice = UpgradeTheHut(click + click);
    ASSERT_TRUE(once.contains("resources") && twice.contains("resources"));
    EXPECT_TRUE(UnderConstruction(once, "Woodcutter's Hut")) << "the first click starts the upgrade";
    EXPECT_EQ(twice["resources"], once["resources"]);
    for (const nlohmann::json& entry : twice["resources"]) {
        SCOPED_TRACE(entry.dump());
        EXPECT_GE(entry["amount"].get<int64_t>(), 0);
    }
}

}  // namespace
