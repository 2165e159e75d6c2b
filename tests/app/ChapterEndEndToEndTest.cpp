// The end of the second chapter as a player meets it: a town the simulated player grew until the
// chapter's last quest was met, opened by the game, the reward claimed through the screens.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <string>

#include "tests/support/GameRun.h"

namespace {

// A player coming back: the beta notice, the time away, then the met quest's panel.
constexpr const char* kClaimTheChapterEnd =
    "wait 3\n"
    "click UIGameHelper/panelBetaEng/buttonClose\n"
    "wait 1\n"
    "click UIGameHelper/buttonCloseIdleTimeEng\n"
    "wait 4\n"
    "expect UIQuests/textName text While You Were Away\n"
    "click UIQuests/buttonGetReward\n"
    "wait 2\n"
    "expect UIChapterEnd/panel shown true\n"
    "expect UIChapterEnd/panel/title text Chapter 2 complete\n"
    "click UIChapterEnd/panel/buttonContinue\n"
    "wait 2\n"
    "expect UIChapterEnd/panel shown false\n"
    "expect UIQuests/textName text Fields of Grain\n"
    "click UIQuests/buttonOk\n"
    "wait 1\n"
    "dump end.json\n";

TEST(ChapterEndEndToEnd, TheSecondChapterClosesAndContinueLeadsToTheThird) {
    TempDir temp;
    TempDir town;
    ASSERT_EQ(Simulate(town, "--until-chapter-end 2 --seed 1"), 0)
        << TempDir::ReadBytes(town.File("output.txt"));
    std::filesystem::rename(town.File("save"), temp.File("data"));
    std::filesystem::remove(temp.File("data/dustmere.lock"));

    const RunResult run = RunGame(temp, kClaimTheChapterEnd, "--headless --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json end =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("end.json")), nullptr, false);
    ASSERT_FALSE(end.is_discarded());
    bool claimed = false, next = false;
    for (const nlohmann::json& quest : end["quests"]) {
        if (quest["name"] == "While You Were Away") claimed = quest["completed"] == true;
        if (quest["name"] == "Fields of Grain") next = quest["accepted"] == true;
    }
    EXPECT_TRUE(claimed) << "the chapter's last quest is claimed";
    EXPECT_TRUE(next) << "the third chapter's first quest is taken up";
}

}  // namespace
