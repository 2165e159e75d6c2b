// `dustmere simulate` on the shipped content: the story can be finished by a player following
// it, and no quest leaves the player with nothing to do for long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/GameRun.h"

namespace {

constexpr double longestWaitAllowedMinutes = 20;

// "key: value" lines at the top of summary.txt.
std::map<std::string, std::string> SummaryFields(const TempDir& temp) {
    std::map<std::string, std::string> fields;
    std::istringstream text(TempDir::ReadBytes(temp.File("summary.txt")));
    for (std::string line; std::getline(text, line) && !line.empty();) {
        const size_t colon = line.find(": ");
        if (colon != std::string::npos) fields[line.substr(0, colon)] = line.substr(colon + 2);
    }
    return fields;
}

// The quests whose longest wait passes the allowance, with what they waited for.
std::vector<std::string> LongWaits(const TempDir& temp) {
    std::vector<std::string> found;
    std::istringstream rows(TempDir::ReadBytes(temp.File("quests.csv")));
    std::string line;
    std::getline(rows, line);  // header
    while (std::getline(rows, line)) {
        // quest,start,end,minutes,longest_wait,waited_for: the quest name is quoted and may hold commas
        const size_t afterName = line.find("\",") + 2;
        std::vector<std::string> cells;
        std::istringstream rest(line.substr(afterName));
        for (std::string cell; std::getline(rest, cell, ',');) cells.push_back(cell);
        if (cells.size() >= 4 && std::stod(cells[3]) > longestWaitAllowedMinutes) found.push_back(line);
    }
    return found;
}

// One run of the shipped story for the whole suite: it is the slowest thing the tests do.
class ShippedStory : public testing::Test {
protected:
    static void SetUpTestSuite() {
        temp = new TempDir;
        exitCode = Simulate(*temp, "--hours 4 --seed 1");
    }
    static void TearDownTestSuite() {
        delete temp;
        temp = nullptr;
    }
    void SetUp() override {
        ASSERT_EQ(exitCode, 0) << TempDir::ReadBytes(temp->File("output.txt"));
        summary = SummaryFields(*temp);
        report = TempDir::ReadBytes(temp->File("summary.txt"));
    }

    static inline TempDir* temp = nullptr;
    static inline int exitCode = -1;
    std::map<std::string, std::string> summary;
    std::string report;
};

TEST_F(ShippedStory, IsFinishedWithoutLongWaits) {
    EXPECT_EQ(summary.count("finished") ? summary.at("finished") : "", "yes") << report;
    ASSERT_TRUE(summary.count("longest_wait_minutes")) << report;
    EXPECT_LE(std::stod(summary.at("longest_wait_minutes")), longestWaitAllowedMinutes) << report;
    for (const std::string& row : LongWaits(*temp)) ADD_FAILURE() << "waits too long: " << row;
    // The timeline has a row a minute and the stocks as columns.
    const std::string timeline = TempDir::ReadBytes(temp->File("timeline.csv"));
    EXPECT_EQ(timeline.rfind("minutes,play_minutes,away_minutes,quests_done,quest,", 0), 0u);
    EXPECT_NE(timeline.find("\"Wood\""), std::string::npos);
}

// Two to three hours as the game counts them (play and the time away it credits), and each of
// the three chapters ends in the summary, in order.
TEST_F(ShippedStory, TakesTwoToThreeHours) {
    ASSERT_TRUE(summary.count("story_minutes")) << report;
    const double minutes = std::stod(summary.at("story_minutes"));
    EXPECT_GE(minutes, 120) << report;
    EXPECT_LE(minutes, 180) << report;
    size_t at = 0;
    for (const char* chapter : {"Chapter 1 ends at ", "Chapter 2 ends at ", "Chapter 3 ends at "}) {
        at = report.find(chapter, at);
        EXPECT_NE(at, std::string::npos) << chapter << "\n" << report;
    }
}

TEST(Simulator, SameSeedPlaysTheSameTown) {
    TempDir first, second;
    ASSERT_EQ(Simulate(first, "--hours 0.15 --seed 7"), 0) << TempDir::ReadBytes(first.File("output.txt"));
    ASSERT_EQ(Simulate(second, "--hours 0.15 --seed 7"), 0) << TempDir::ReadBytes(second.File("output.txt"));
    const std::string timeline = TempDir::ReadBytes(first.File("timeline.csv"));
    EXPECT_GT(std::count(timeline.begin(), timeline.end(), '\n'), 10);
    EXPECT_EQ(timeline, TempDir::ReadBytes(second.File("timeline.csv")));
}

}  // namespace
