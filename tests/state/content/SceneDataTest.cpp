/*
 * Checks how SceneData turns a screen's JSON into content assets and plain values, and how it
 * reports what it cannot read. Each test builds a SceneData from inline JSON or from a file in a
 * temp folder, calls its typed getters by key, then compares the results and the collected problem
 * lines. Names resolve against the small content that the fixture installs before each test, so a
 * name used in the JSON has to be added there first.
 */
#include "state/content/SceneData.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"

namespace {

using ::testing::ElementsAre;
using Json = SceneData::Json;

class SceneDataTest : public StateTest {
protected:
    // The base SetUp comes first because it installs empty content; run after Install() it would
    // wipe the assets added here. The adders only fill the fixture, so nothing can be looked up
    // until Install().
    void SetUp() override {
        StateTest::SetUp();
        content.Resource("Wood");
        content.Building("Warehouse");
        content.Research("Masonry");
        content.Quest("A Fresh Start");
        content.Install();
    }

    // Flattens the problems to text in the order they were recorded, so a test can match whole
    // messages and their order at once.
    static std::vector<std::string> Lines(const SceneData& data) {
        std::vector<std::string> lines;
        for (const ContentProblem& problem : data.problems()) lines.push_back(problem.Line());
        return lines;
    }

    ContentFixture content;
};

// Covers one key of each kind. The null under "none" counts as a deliberate blank: the getter
// gives nullptr and the closing check still finds no problem.
TEST_F(SceneDataTest, ResolvesNamesAndValues) {
    SceneData data("scenes/game/UITest.json", Json::parse(R"({
        "warehouse": "Warehouse", "research": "Masonry", "quest": "A Fresh Start", "none": null,
        "start": [{"item": "Wood", "amount": 200}], "gift": ["Wood"], "list": ["Warehouse"],
        "title": "Town", "delay": 2.5, "count": 3, "on": true, "tint": "#4f8fd680"})"));
    EXPECT_EQ(data.Building("warehouse")->name, "Warehouse");
    EXPECT_EQ(data.Research("research")->name, "Masonry");
    EXPECT_EQ(data.Quest("quest")->name, "A Fresh Start");
    EXPECT_EQ(data.Building("none"), nullptr);
    std::vector<ScriptableItemAndAmount> start = data.ItemsAndAmounts("start");
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].item->name, "Wood");
    EXPECT_EQ(start[0].amount, 200);
    EXPECT_EQ(data.Items("gift").size(), 1u);
    EXPECT_EQ(data.Buildings("list").size(), 1u);
    EXPECT_EQ(data.String("title"), "Town");
    EXPECT_FLOAT_EQ(data.Float("delay"), 2.5f);
    EXPECT_EQ(data.Int("count"), 3);
    EXPECT_TRUE(data.Bool("on"));
    Color tint = data.ColorValue("tint");
    // The last two pairs of hex digits are blue and alpha, each scaled from 0-255 to 0-1: d6 is
    // 214, about 0.84, and 80 is 128, about 0.50.
    EXPECT_FLOAT_EQ(tint.b, 0xd6 / 255.0f);
    EXPECT_FLOAT_EQ(tint.a, 0x80 / 255.0f);
    EXPECT_TRUE(data.problems().empty());
}

// The getters are called only for the problems they record, so their results are dropped.
// ElementsAre also checks order, which follows the calls and not the JSON: "delay" is reported
// before "gift". A bad list entry is named by its index, and reading goes on to the next, so
// "start" gives two lines.
TEST_F(SceneDataTest, EachFaultIsOneLineNamingFileAndKey) {
    SceneData data("scenes/game/UITest.json", Json::parse(R"({
        "warehouse": "Warehose", "start": [{"item": "Wod", "amount": 5}, {"item": "Wood"}],
        "title": 5, "tint": "blue", "gift": [null]})"));
    data.Building("warehouse");
    data.ItemsAndAmounts("start");
    data.String("title");
    data.ColorValue("tint");
    data.Float("delay");
    data.Items("gift");
    EXPECT_THAT(Lines(data),
                ElementsAre("scenes/game/UITest.json: warehouse: no building named \"Warehose\" (did you "
                            "mean \"Warehouse\"?)",
                            "scenes/game/UITest.json: start[0].item: no item named \"Wod\" (did you mean "
                            "\"Wood\"?)",
                            "scenes/game/UITest.json: start[1]: must be {\"item\": name, \"amount\": n}",
                            "scenes/game/UITest.json: title: must be a string",
                            "scenes/game/UITest.json: tint: must be a colour \"#rrggbb\" or \"#rrggbbaa\"",
                            "scenes/game/UITest.json: delay: missing",
                            "scenes/game/UITest.json: gift[0]: must be a name"));
}

// The number is 2^64 - 1, which a plain cast to a signed 64-bit integer would turn into -1. Int
// gives 0 instead, and the list leaves out the entry whose amount does not fit.
TEST_F(SceneDataTest, AWholeNumberBeyondSixtyFourBitsIsOutOfRangeNotWrapped) {
    SceneData data("scenes/game/UITest.json", Json::parse(R"({
        "count": 18446744073709551615, "start": [{"item": "Wood", "amount": 18446744073709551615}]})"));
    EXPECT_EQ(data.Int("count"), 0);
    EXPECT_TRUE(data.ItemsAndAmounts("start").empty());
    EXPECT_THAT(Lines(data), ElementsAre("scenes/game/UITest.json: count: out of range",
                                         "scenes/game/UITest.json: start[0].amount: out of range"));
}

TEST_F(SceneDataTest, FileFaultsNameTheFile) {
    TempDir dir;
    // The folders must exist before the writes below, since an ofstream creates a file but not its
    // parent directories. Each stream is a temporary, closed at the end of its statement, so the
    // text is on disk before SceneData reads it.
    std::filesystem::create_directories(std::filesystem::path(dir.path) / "scenes/game");
    std::ofstream(std::filesystem::path(dir.path) / "scenes/game/Broken.json") << "{ \"a\": ";
    std::ofstream(std::filesystem::path(dir.path) / "scenes/game/List.json") << "[1]";
    // Each is one line: the keys a screen then asks for are not listed as missing too.
    auto linesAfterReading = [&](const char* component) {
        SceneData data(std::filesystem::path(dir.path), "game", component);
        data.String("title");
        data.Items("gift");
        return Lines(data);
    };
    EXPECT_THAT(linesAfterReading("Missing"), ElementsAre("scenes/game/Missing.json: file not found"));
    EXPECT_THAT(linesAfterReading("Broken"),
                ElementsAre("scenes/game/Broken.json: line 1, column 8: syntax error while parsing value - "
                            "unexpected end of input; expected '[', '{', or a literal"));
    // The text parses as JSON, but its top level is an array, so this fault is found after
    // parsing.
    EXPECT_THAT(linesAfterReading("List"), ElementsAre("scenes/game/List.json: must be a JSON object"));
}

}  // namespace
