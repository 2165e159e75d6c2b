// The first chapter played from a fresh start through the tracker, the menu and the screens they
// open, with every press refused where a dialog covers it (tests/app/chapter_one.script).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace {

nlohmann::json ReadState(const TempDir& temp, const std::string& file) {
    return nlohmann::json::parse(TempDir::ReadBytes(temp.File(file)), nullptr, false);
}

const nlohmann::json* Quest(const nlohmann::json& state, const std::string& name) {
    for (const nlohmann::json& quest : state["quests"])
        if (quest["name"] == name) return &quest;
    return nullptr;
}

TEST(ChapterOneEndToEnd, ANewTownFinishesTheFirstChapterOnTheTrackerAlone) {
    TempDir temp;
    const RunResult run =
        RunGame(temp, TempDir::ReadBytes(DUSTMERE_SOURCE_DIR "/tests/app/chapter_one.script"), "--headless --seed 1");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const nlohmann::json start = ReadState(temp, "start.json");
    ASSERT_FALSE(start.is_discarded());
    std::vector<std::string> followed;
    for (const nlohmann::json& entry : start["resourceTracked"]) followed.push_back(entry["name"]);
    EXPECT_EQ(followed, std::vector<std::string>{"Wood"}) << "a new town follows what its first quest pays";

    const nlohmann::json end = ReadState(temp, "end.json");
    ASSERT_FALSE(end.is_discarded());
    const nlohmann::json* last = Quest(end, "Bricks and Mortar");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ((*last)["completed"], true) << "the chapter's last quest is claimed";
}

}  // namespace
