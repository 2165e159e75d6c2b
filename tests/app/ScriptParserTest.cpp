/*
 * Checks how script text becomes a list of commands, and what is reported when it cannot.
 * ParseScript takes the text directly and uses the file name only in its messages; LoadScript
 * takes a path and reads the file. Both return a ScriptParse, whose error is empty on success. A
 * table of bad lines feeds one parameterised test with a single mistake per case, a second test
 * reads a well-formed script field by field, and the last covers a file that is not there.
 */
#include "app/ScriptParser.h"

#include <gtest/gtest.h>

#include "tests/support/TempDir.h"

namespace {

// The error is the message without its "run.txt:3: " prefix, which the test adds.
struct BadLine {
    const char* line;
    const char* error;
};

class ScriptParserBadLine : public testing::TestWithParam<BadLine> {};

// The bad line comes after a good one and a comment, so the line number must count them.
TEST_P(ScriptParserBadLine, StopsAtTheLineAndNamesIt) {
    const ScriptParse parse =
        ParseScript("run.txt", std::string("wait 1\n# note\n") + GetParam().line + "\nquit\n");
    EXPECT_EQ(parse.error, std::string("run.txt:3: ") + GetParam().error);
}

// Command names are case-sensitive. A number too large for a double, such as 1e999, is reported as
// not a number, while 1e300 fits a double and so reaches the range check. At the runner's 60
// frames a second, the limit of 36288000 frames lasts 604800 seconds, the same as the limit of
// wait.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptParserBadLine,
    testing::Values(
        BadLine{"jump 3", "unknown command \"jump\""},
        BadLine{"Click UIMenu/buttonBuild", "unknown command \"Click\""},
        BadLine{"click", "expected \"click PATH\""}, BadLine{"click a b", "expected \"click PATH\""},
        BadLine{"toggle UISettings/toggleSound yes", "expected \"toggle PATH on|off\""},
        BadLine{"slide UISettings/slider", "expected \"slide PATH VALUE\""},
        BadLine{"slide UISettings/slider loud", "\"loud\" is not a number"},
        BadLine{"choose UISettings/dropdown 1.5", "\"1.5\" must be a whole number"},
        BadLine{"choose UISettings/dropdown -1", "\"-1\" must not be negative"},
        BadLine{"tap 10", "expected \"tap X Y\""}, BadLine{"tap 10 1e999", "\"1e999\" is not a number"},
        BadLine{"drag 1 2 3 x", "\"x\" is not a number"}, BadLine{"wait", "expected \"wait SECONDS\""},
        BadLine{"wait -2", "\"-2\" must not be negative"}, BadLine{"wait 2s", "\"2s\" is not a number"},
        BadLine{"frames 2.5", "\"2.5\" must be a whole number"},
        BadLine{"clock 3600", "expected a time forward such as +3600, got \"3600\""},
        BadLine{"clock +", "\"+\" is not a number"}, BadLine{"pause now", "expected \"pause\""},
        BadLine{"expect UIInfo/text", "expected \"expect PATH text|shown|interactable VALUE\""},
        BadLine{"expect UIInfo/text colour red",
                "unknown property \"colour\" (expected text, shown or interactable)"},
        BadLine{"expect UIInfo/panel shown yes", "expected true or false after shown"},
        BadLine{"expect UIInfo/panel interactable", "expected true or false after interactable"},
        BadLine{"screenshot shot.jpg", "the file name must end in .png, got \"shot.jpg\""},
        BadLine{"screenshot", "expected \"screenshot FILE.png\""},
        BadLine{"dump state.txt", "the file name must end in .json, got \"state.txt\""},
        BadLine{"frames 1e19", "\"1e19\" is out of range (at most 36288000)"},
        BadLine{"choose UISettings/dropdown 1e300", "\"1e300\" is out of range (at most 2147483647)"},
        BadLine{"clock +1e10", "\"+1e10\" is out of range (at most 3153600000)"},
        BadLine{"wait 1e300", "\"1e300\" is out of range (at most 604800)"},
        BadLine{"tap 10 1e300", "\"1e300\" is out of range (at most 1000000)"}));

// The script mixes in a CRLF ending, an empty line and leading spaces, none of which may end up in
// a command.
TEST(ScriptParser, ReadsEveryCommandWithItsArguments) {
    const ScriptParse parse = ParseScript("run.txt",
                                          "click UIMenu/buttonBuild\r\n"
                                          "\n"
                                          "toggle UISettings/toggleSound off\n"
                                          "  slide UISettings/slider 0.25\n"
                                          "drag 1 2 3.5 4\n"
                                          "clock +3600\n"
                                          "expect UIInfo/text text   Completed research Fire  \n"
                                          "expect UIInfo/text text \" padded \"\n"
                                          "expect UIInfo/text text\n"
                                          "expect UIInfo/panel shown false\n"
                                          "screenshot out/game.png\n");
    ASSERT_EQ(parse.error, "");
    // Eleven lines give ten commands, because the empty one gives none.
    ASSERT_EQ(parse.commands.size(), 10u);
    const auto& c = parse.commands;
    EXPECT_EQ(c[0].kind, ScriptCommand::Kind::Click);
    EXPECT_EQ(c[0].path, "UIMenu/buttonBuild");
    EXPECT_EQ(c[1].line, 3);
    EXPECT_FALSE(c[1].on);
    // 0.25 and 3.5 are exact in binary, so comparing doubles for equality holds.
    EXPECT_EQ(c[2].numbers, std::vector<double>{0.25});
    EXPECT_EQ(c[3].numbers, (std::vector<double>{1, 2, 3.5, 4}));
    // The plus sign is required in the script, but only the amount is stored.
    EXPECT_EQ(c[4].numbers, std::vector<double>{3600});
    // Spaces around the text are dropped. Quotes keep them and are themselves removed, as the next
    // check shows, and no text at all means an empty string, where shown and interactable insist
    // on a value.
    EXPECT_EQ(c[5].text, "Completed research Fire");
    EXPECT_EQ(c[6].text, " padded ");
    EXPECT_EQ(c[7].text, "");
    EXPECT_EQ(c[8].property, ScriptCommand::Property::Shown);
    EXPECT_FALSE(c[8].on);
    EXPECT_EQ(c[9].kind, ScriptCommand::Kind::Screenshot);
    EXPECT_EQ(c[9].path, "out/game.png");
}

TEST(ScriptParser, MissingFileIsNamed) {
    const TempDir temp;
    const std::string missing = temp.File("run.txt");
    // The message has no line number, since no line was read.
    EXPECT_EQ(LoadScript(missing).error, missing + ": cannot read the script");
}

}  // namespace
