// The real program on real folders: --check-content and the check at game start.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>

#include "tests/state/content/ContentFixture.h"

namespace {

struct Finished {
    int exitCode;
    std::string output;
};

// Runs the built program through the shell and waits for it to end, so arguments must already be
// quoted for the shell. Error output is merged into the same text, which lets the exact
// comparisons below cover both streams.
Finished Dustmere(const std::string& arguments) {
    std::string command = std::string(DUSTMERE_BINARY) + " " + arguments + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    std::string output;
    char buffer[4096];
    while (size_t n = fread(buffer, 1, sizeof buffer, pipe)) output.append(buffer, n);
    // A program ended by a signal has no exit code; -1 then matches none of the expected codes.
    int status = pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

class CheckContentCommand : public ::testing::Test {
protected:
    void SetUp() override {
        // The picture exists because ContentFolder puts a placeholder at sprites/items/wood.png.
        folder.Write("content/items/10_goods.json",
                     R"([{"name": "Wood", "kind": "resource", "image": "items/wood.png"},
                         {"name": "Axe", "kind": "tool"}])");
        folder.Write("content/buildings/10_mill.json", R"([{"name": "Sawmill", "miningTools": ["Axe"]}])");
    }
    // Replaces the mill file from SetUp with one holding two faults: a resource where a tool
    // belongs, and a misspelt field.
    void Break() const {
        folder.Write("content/buildings/10_mill.json",
                     R"([{"name": "Sawmill", "miningTools": ["Wood"], "workerNeed": {}}])");
    }
    // The quotes keep a path with spaces as one shell argument.
    std::string Quoted() const { return "'" + folder.root.string() + "'"; }

    ContentFolder folder;
};

// The unknown field comes first although the file lists miningTools before it. The tests compare
// the whole text, so this order counts.
const char* kBrokenLines =
    "content/buildings/10_mill.json: Sawmill: workerNeed: unknown field (did you mean \"workersNeed\"?)\n"
    "content/buildings/10_mill.json: Sawmill: miningTools[0]: \"Wood\" is a resource; expected a tool\n";

TEST_F(CheckContentCommand, CleanFolderGivesTheSummary) {
    Finished run = Dustmere("--check-content " + Quoted());
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Coins and Dollars come from ContentFolder and Wood from SetUp, which makes 3 resources; Axe
    // is the tool.
    EXPECT_EQ(run.output,
              "Content OK: 4 items (3 resources, 1 tool, 0 boosts, 0 heroes), 1 building, 0 recipes, "
              "0 researches, 0 quests\n");
}

TEST_F(CheckContentCommand, BrokenFolderGivesEveryProblem) {
    Break();
    Finished run = Dustmere("--check-content " + Quoted());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, kBrokenLines);
}

TEST_F(CheckContentCommand, AssetsOptionIsCheckedWhenNoFolderIsGiven) {
    Break();
    // With no folder after --check-content, the one given to --assets is checked.
    Finished run = Dustmere("--assets " + Quoted() + " --check-content");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, kBrokenLines);
}

TEST_F(CheckContentCommand, GameStartStopsWithTheSameLines) {
    Break();
    // The exact match also means that the game prints nothing else before it stops.
    Finished run = Dustmere("--headless --assets " + Quoted());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, kBrokenLines);
}

// The game reads an untranslated text in English, but the check refuses it, a line per text.
TEST_F(CheckContentCommand, MissingTranslationFailsTheCheck) {
    // Only nameSpa is left out. The mill in SetUp has no nameEng and passes without translations.
    folder.Write("content/buildings/10_mill.json",
                 R"([{"name": "Sawmill", "miningTools": ["Axe"], "nameEng": "Sawmill", "nameRus": "Лесопилка",
                      "nameIta": "Segheria", "nameGer": "Sägewerk", "nameFre": "Scierie"}])");
    Finished run = Dustmere("--check-content " + Quoted());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, "content/buildings: Sawmill: nameSpa: missing translation (reads in English)\n");
}

TEST_F(CheckContentCommand, MissingFolderIsOneLine) {
    // The shell joins the quoted root and the bare ending into one path.
    Finished run = Dustmere("--check-content " + Quoted() + "/nowhere");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.output, folder.root.string() + "/nowhere: assets folder not found\n");
}

// The pack the game ships with must pass its own check.
TEST(ShippedContent, PassesTheCheck) {
    Finished run = Dustmere(std::string("--check-content '") + DUSTMERE_SOURCE_DIR + "/assets'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    // Only the start is compared, so the shipped pack can grow without a change here.
    EXPECT_EQ(run.output.rfind("Content OK: ", 0), 0u) << run.output;
}

}  // namespace
