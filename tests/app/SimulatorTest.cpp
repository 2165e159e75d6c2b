// `dustmere simulate` on the shipped content: the story can be finished by a player following
// it, and no quest leaves the player with nothing to do for long.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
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

// The column of the timeline's first and last rows.
std::pair<int64_t, int64_t> FirstAndLast(const std::string& timeline, const std::string& column) {
    std::istringstream rows(timeline);
    std::string header, line, first, last;
    std::getline(rows, header);
    while (std::getline(rows, line))
        if (!line.empty()) (first.empty() ? first : last) = line;
    const auto cell = [](const std::string& row, size_t index) {
        std::vector<std::string> cells;
        std::string cell;
        bool quoted = false;
        for (char c : row) {
            if (c == '"') quoted = !quoted;
            if (c == ',' && !quoted) {
                cells.push_back(cell);
                cell.clear();
            } else {
                cell += c;
            }
        }
        cells.push_back(cell);
        return index < cells.size() ? std::stoll(cells[index]) : -1;
    };
    const size_t index = static_cast<size_t>(std::count(header.begin(), header.begin() + header.find(column), ','));
    return {cell(first, index), cell(last, index)};
}

// Every dollar the town gained or paid is booked under a source: the town's first dollars plus
// what income.csv says was earned, less what it says was spent, are its last dollars.
TEST_F(ShippedStory, IncomeBookAccountsForEveryDollar) {
    std::istringstream rows(TempDir::ReadBytes(temp->File("income.csv")));
    std::string line;
    std::getline(rows, line);
    EXPECT_EQ(line, "chapter,currency,kind,source,amount");
    int64_t balance = 0;
    std::set<std::string> sources;
    while (std::getline(rows, line)) {
        if (line.find(",dollars,") == std::string::npos) continue;
        const int64_t amount = std::stoll(line.substr(line.rfind(',') + 1));
        balance += line.find(",earned,") != std::string::npos ? amount : -amount;
        sources.insert(line.substr(0, line.rfind(',')));
    }
    const auto [first, last] = FirstAndLast(TempDir::ReadBytes(temp->File("timeline.csv")), "\"Dollars\"");
    EXPECT_EQ(first + balance, last) << report;
    EXPECT_TRUE(sources.count("1,dollars,earned,\"taxes\"")) << report;
    EXPECT_TRUE(sources.count("1,dollars,earned,\"story rewards\"")) << report;
}

// The player takes up what the story brings in besides its goals, through the screens' buttons
// and rules: a renamed button or a refused rule shows here as a count of 0.
TEST_F(ShippedStory, PlayerUsesTheWheelHeroesAndPrayer) {
    const size_t at = report.find("The player spun the wheel ");
    ASSERT_NE(at, std::string::npos) << report;
    int spins = 0, boosts = 0, parts = 0, settlers = 0, placed = 0, prayers = 0;
    ASSERT_EQ(std::sscanf(report.c_str() + at,
                          "The player spun the wheel %d times, used %d boosts, bought %d hero parts and %d "
                          "settlers, placed %d heroes and chose a prayer %d times.",
                          &spins, &boosts, &parts, &settlers, &placed, &prayers),
              6)
        << report;
    EXPECT_GE(spins, 1) << report;
    EXPECT_GE(boosts, 1) << report;
    EXPECT_GE(parts, 1) << report;
    EXPECT_GE(placed, 1) << report;
    EXPECT_GE(prayers, 1) << report;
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
