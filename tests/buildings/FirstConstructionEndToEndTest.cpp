// A new player builds the first buildings in the real, headless game, quits, and finds them
// again on the next start.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>

#include "platform/sdl/PictureSummary.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

// The data folder belongs to the fixture, so two calls of Run in one test share it. That is how
// the second start finds what the first one saved.
class FirstConstruction : public testing::Test {
protected:
    // Runs the game on the test's data folder; the exit code, with the output on failure.
    int Run(const std::string& script) { return RunGame(temp, script).exitCode; }
    // Parses without exceptions: a missing or broken dump gives a discarded value, which the test
    // checks with is_discarded before reading any field.
    nlohmann::json Dump(const std::string& name) {
        return nlohmann::json::parse(TempDir::ReadBytes(temp.File(name)), nullptr, false);
    }
    // Returns a reference into list, so the parsed document must outlive the result. The fallback
    // is static for the same reason, as a local value would be gone on return.
    static const nlohmann::json& Named(const nlohmann::json& list, const std::string& name) {
        for (const nlohmann::json& entry : list)
            if (entry["name"] == name) return entry;
        static const nlohmann::json none;
        return none;
    }
    std::string Output() { return TempDir::ReadBytes(temp.File("output.txt")); }

    TempDir temp;
};

// The start notices close first: the beta notice by its button, the chapter by itself, the
// quest by its button.
constexpr const char* closeStartNotices =
    "wait 3\n"
    "click UIGameHelper/panelBetaEng/buttonClose\n"
    "wait 0.5\n"
    "click UIGameHelper/panelChapterEng/buttonContinue\n"
    "wait 0.5\n"
    "wait 0.5\n"
    "click UIQuests/buttonOk\n";

TEST_F(FirstConstruction, ClearingTheGroundThenACabinAndBothAreThereAfterQuitting) {
    // The order of the steps follows the game's own gate. Until the ground is cleared, the mining
    // button is off and the clearing is the first entry in the list; after the 20 second wait the
    // button is on and Log Cabin has taken that place, so the same click path now builds the
    // cabin. The run quits 5 seconds later, with the cabin still under construction.
    const int first = Run(std::string(closeStartNotices) +
                          "click UIMenu/buttonBuild\n"
                          "wait 0.5\n"
                          "expect UIBuild/content/0/textName text Cleaning the territory\n"
                          "expect UIBuild/buttonMining interactable false\n"
                          "click UIBuild/content/0/button\n"
                          "wait 0.5\n"
                          "screenshot shots/info.png\n"
                          "click UIBuild/buttonInfoBuild\n"
                          "wait 0.5\n"
                          "expect UIBuild/text_BuildUpgrade_WorkersValue text 5\n"
                          "screenshot shots/panel.png\n"
                          "click UIBuild/buttonBuildUpgradeApply\n"
                          "wait 1\n"
                          "expect UIMenu/panelBuild shown false\n"
                          "screenshot shots/building.png\n"
                          "wait 20\n"
                          "expect UIInfo/text text Quest A Fresh Start is Completed\n"
                          "screenshot shots/built.png\n"
                          "click UIMenu/buttonBuild\n"
                          "wait 0.5\n"
                          "expect UIBuild/buttonMining interactable true\n"
                          "expect UIBuild/content/0/textName text Log Cabin\n"
                          "click UIBuild/content/0/button\n"
                          "wait 0.5\n"
                          "click UIBuild/buttonInfoBuild\n"
                          "wait 0.5\n"
                          "click UIBuild/buttonBuildUpgradeApply\n"
                          "wait 5\n"
                          "dump first.json\n"
                          "quit\n");
    ASSERT_EQ(first, 0) << Output();
    // A blank or nearly plain picture has few colours, so more than 20 shows that something was
    // drawn without tying the test to exact pixels.
    for (const char* shot : {"shots/info.png", "shots/panel.png", "shots/building.png", "shots/built.png"}) {
        SCOPED_TRACE(shot);
        const PictureSummary picture = SummarisePicture(temp.File(shot));
        ASSERT_TRUE(picture.loaded);
        EXPECT_GT(picture.colours, 20);
    }
    EXPECT_NE(TempDir::ReadBytes(temp.File("shots/building.png")),
              TempDir::ReadBytes(temp.File("shots/built.png")))
        << "the finished plot looks different from the site under construction";

    const nlohmann::json state = Dump("first.json");
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(Named(state["buildings"], "Cleaning the territory")["level"], 1);
    const nlohmann::json& cabin = Named(state["buildings"], "Log Cabin");
    // True here means the cabin is still being built, with its 4 builders bound to it. The
    // clearing, at level 1, is done.
    EXPECT_EQ(cabin["buildComplete"], true);
    EXPECT_EQ(cabin["workersBuild"], 4);
    // The two constructions together take 150 dollars and 40 wood from the starting 500 and 200.
    EXPECT_EQ(Named(state["resources"], "Dollars")["amount"], 500 - 100 - 50);
    EXPECT_EQ(Named(state["resources"], "Wood")["amount"], 200 - 40);

    // Starts the game again on the same folder and builds nothing, so what the dump shows was
    // loaded from the first run.
    ASSERT_EQ(Run("wait 3\ndump second.json\n"), 0) << Output();
    const nlohmann::json again = Dump("second.json");
    ASSERT_FALSE(again.is_discarded());
    EXPECT_EQ(Named(again["buildings"], "Cleaning the territory")["level"], 1);
    EXPECT_EQ(Named(again["buildings"], "Log Cabin")["buildComplete"], true);
    EXPECT_EQ(Named(again["buildings"], "Log Cabin")["workersBuild"], 4);
    // An upper limit instead of an exact value, because the countdown moves on while the game
    // runs.
    EXPECT_LE(Named(again["buildings"], "Log Cabin")["time"].get<float>(), 25.0f);
    // The same 350 and 160 as before quitting: loading neither charges the unfinished cabin again
    // nor hands out the starting stock anew. Coins were not spent in either run.
    EXPECT_EQ(Named(again["resources"], "Dollars")["amount"], 350);
    EXPECT_EQ(Named(again["resources"], "Wood")["amount"], 160);
    EXPECT_EQ(Named(again["resources"], "Coins")["amount"], 10);
}

}  // namespace
