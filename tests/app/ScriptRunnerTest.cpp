/*
 * Runs parsed scripts against a small canvas built by hand, with no window, and checks the exit
 * value, the error text and how far time moved. SetUp builds the scene and registers its widgets
 * under the paths the scripts use; each test parses its text and hands the commands to a
 * ScriptRunner, and the click counter tells which lines took effect. The engine, the global state
 * and the clock are shared by the whole process, so they are reset around the tests.
 */
#include "app/ScriptRunner.h"

#include <gtest/gtest.h>

#include "platform/base/Clock.h"
#include "platform/base/Time.h"
#include "platform/engine/Engine.h"
#include "state/Global.h"
#include "tests/support/TempDir.h"

namespace {

// A screen with one widget of each state the runner must tell apart.
class ScriptRunnerTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Global::Reset();
        Scene& scene = Engine::NewScene("Test");
        Canvas& canvas = scene.canvas();
        Panel& panel = canvas.root().AddChild<Panel>("panel");
        panel.Stretch();
        Button& open = panel.AddChild<Button>("open", "Open");
        open.Place(20, 20, 200, 60);
        // The listener holds a pointer to this fixture, so the button must not outlive it;
        // TearDown resets the engine while the fixture still exists.
        open.onClick.AddListener([this] { ++clicks; });
        Button& locked = panel.AddChild<Button>("locked", "Locked");
        locked.Place(20, 100, 200, 60);
        locked.interactable = false;
        Panel& hidden = canvas.root().AddChild<Panel>("hidden");
        hidden.SetActive(false);
        // Stays active itself and is hidden only through its parent, so the runner has to look
        // further than the widget's own flag.
        Button& inside = hidden.AddChild<Button>("inside", "Inside");
        canvas.Register("UITest/open", open);
        canvas.Register("UITest/locked", locked);
        canvas.Register("UITest/inside", inside);
        canvas.Register("UITest/label", *open.label());
        // One frame runs before any script, so Time::time is already one frame on when a test
        // begins.
        Engine::Frame(ScriptRunner::frameSeconds);
    }
    void TearDown() override {
        Engine::Reset();
        // Scripts move the clock, and without this the next test in the process would start from
        // the moved time.
        Clock::UseSystemTime();
    }

    ScriptParse Parse(const std::string& text) {
        ScriptParse parse = ParseScript("run.txt", text);
        // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
        EXPECT_EQ(parse.error, "");
        return parse;
    }
    // The run stops at line 2 with error, and the click after it never happens.
    void ExpectStopAtSecondLine(const std::string& line, const std::string& error) {
        ScriptRunner runner("run.txt", nullptr);
        // The good first click proves that the run had begun, and the last line is valid too, so
        // only the stop keeps the count at 1.
        EXPECT_EQ(runner.Run(Parse("click UITest/open\n" + line + "\nclick UITest/open\n").commands), 1);
        EXPECT_EQ(runner.error(), "run.txt:2: " + error);
        EXPECT_EQ(clicks, 1) << "nothing after the failing line runs";
    }

    int clicks = 0;
};

struct FailingLine {
    const char* line;
    const char* error;
};

class ScriptRunnerFailure : public ScriptRunnerTest, public testing::WithParamInterface<FailingLine> {};

TEST_P(ScriptRunnerFailure, StopsAtTheLineAndNamesIt) {
    ExpectStopAtSecondLine(GetParam().line, GetParam().error);
}

// Some messages give the full path and others only the widget's own name, such as "locked" for
// UITest/locked. The lines all parse; they fail only when they meet the widgets.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptRunnerFailure,
    testing::Values(
        FailingLine{"click UITest/missing", "unknown widget path UITest/missing"},
        FailingLine{"click UITest/locked", "widget locked is not interactable"},
        FailingLine{"click UITest/inside", "widget inside is hidden (inside hidden hidden)"},
        FailingLine{"toggle UITest/open on", "widget open is not a toggle"},
        FailingLine{"expect UITest/label text Close",
                    "UITest/label: expected text \"Close\", found \"Open\""},
        FailingLine{"expect UITest/inside shown true", "UITest/inside is hidden, expected shown"},
        FailingLine{"expect UITest/open interactable false", "UITest/open is interactable, expected not"},
        FailingLine{"expect UITest/locked interactable true",
                    "UITest/locked: expected interactable, but widget locked is not interactable"},
        FailingLine{"screenshot shot.png", "no window to take a screenshot of"}));

TEST_F(ScriptRunnerTest, ADumpThatCannotBeWrittenStopsTheRun) {
    const TempDir temp;
    // The name must end in .json, or the parser would turn the line down before the runner saw it.
    const std::string target = temp.Unwritable("state.json");
    ExpectStopAtSecondLine("dump " + target, "cannot write " + target);
}

TEST_F(ScriptRunnerTest, WaitsInFixedFramesAndMovesTheClockWithThem) {
    ScriptRunner runner("run.txt", nullptr);
    const ScriptParse parse = Parse(
        "expect UITest/open text Open\n"
        "expect UITest/inside shown false\n"
        "expect UITest/locked interactable false\n"
        "wait 2\n"
        "frames 30\n"
        "clock +3600\n");
    const long long framesBefore = Time::frameCount;
    const Clock::TimePoint before = Clock::UtcNow();
    ASSERT_EQ(runner.Run(parse.commands), 0) << runner.error();
    // 2 seconds at 60 frames a second are 120 frames, and 30 more make 150; the expect and clock
    // lines take none.
    EXPECT_EQ(Time::frameCount - framesBefore, 150);
    // 150 frames last 2.5 seconds, and the frame run by SetUp comes on top. The clock line does
    // not touch this time.
    EXPECT_NEAR(Time::time, 2.5 + ScriptRunner::frameSeconds, 1e-3);
    // The clock gets both: 3600 seconds from its own line and 2.5 from the frames.
    EXPECT_NEAR(std::chrono::duration<double>(Clock::UtcNow() - before).count(), 3602.5, 1e-3);
}

TEST_F(ScriptRunnerTest, WhilePausedOnlyTheClockMoves) {
    ScriptRunner runner("run.txt", nullptr);
    const long long framesBefore = Time::frameCount;
    ASSERT_EQ(runner.Run(Parse("pause\nwait 10\nresume\nframes 1\n").commands), 0) << runner.error();
    // The 10 seconds would be 600 frames if the game were running; the single frame comes after
    // the resume.
    EXPECT_EQ(Time::frameCount - framesBefore, 1);
}

TEST_F(ScriptRunnerTest, TapPressesTheButtonUnderThePointer) {
    Engine::SetScreenSize(540, 960);
    // The rect is read next, so a frame must first lay the canvas out at the new screen size.
    Engine::Frame(ScriptRunner::frameSeconds);
    const Rect rect = Engine::ActiveScene()->canvas().Resolve("UITest/open").widget->rect();
    ScriptRunner runner("run.txt", nullptr);
    // Aims at the centre, the mean of opposite edges: edges at 20 and 220 would give 120.
    const std::string tap = "tap " + std::to_string((rect.min.x + rect.max.x) / 2) + " " +
                            std::to_string((rect.min.y + rect.max.y) / 2) + "\n";
    // Quit ends the run early but still counts as success, so Run returns 0.
    ASSERT_EQ(runner.Run(Parse(tap + "quit\nclick UITest/open\n").commands), 0) << runner.error();
    EXPECT_EQ(clicks, 1) << "the tap clicks once and nothing runs after quit";
}

}  // namespace
