// The real binary, headless, driven by scripts on a fresh data folder.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <filesystem>
#include <map>

#include "platform/sdl/PictureSummary.h"
#include "tests/support/GameRun.h"
#include "tests/support/TempDir.h"

namespace {

// Builds the first building the build list shows (after opening `tab`) and waits for it.
std::string BuildFirstListed(const char* tab) {
    // The tab text is spliced between script lines, so it must be empty or consist of whole lines
    // that end in a newline. Entry 0 is whatever the list shows first at that moment, so the
    // result depends on what has been built before.
    return std::string("click UIMenu/buttonBuild\nwait 1\n") + tab +
           "click UIBuild/content/0/button\nwait 1\n"
           "click UIBuild/buttonInfoBuild\nclick UIBuild/buttonBuildUpgradeApply\nwait 45\n";
}

// A fresh town past its first panels, with the first two buildings and the woodcutter built.
std::string BuildUpToTheWoodcutter() {
    // A script prefix without a quit line, so that callers can add their own steps. Its waits add
    // up to 146 seconds: 4 for the opening panels, 47 for each of the three builds and 1 for the
    // mining tab.
    return "wait 3\n"
           "click UIGameHelper/panelBetaEng/buttonClose\n"
           "wait 0.5\n"
           "click UIGameHelper/panelChapterEng/buttonContinue\n"
           "wait 0.5\n"
           "click UIQuests/buttonOk\n" +
           BuildFirstListed("") + BuildFirstListed("") + BuildFirstListed("click UIBuild/buttonMining\nwait 1\n");
}

// The quest panel of a start after BuildUpToTheWoodcutter: its three met quests claimed, then closed.
constexpr const char* kClaimTheMetQuests =
    "wait 0.5\n"
    "click UIQuests/buttonGetReward\nwait 0.5\n"
    "click UIQuests/buttonGetReward\nwait 0.5\n"
    "click UIQuests/buttonGetReward\nwait 0.5\n"
    "click UIQuests/buttonOk\n";

// Gives -1 when the dump has no Wood entry, which can't be confused with an empty stock of 0.
int64_t WoodIn(const nlohmann::json& state) {
    for (const auto& resource : state["resources"])
        if (resource["name"] == "Wood") return resource["amount"].get<int64_t>();
    return -1;
}

// The folder lives as long as one test, and each Run in that test uses it. A second Run therefore
// starts on the save the first one left, which is how these tests play a restart.
class EndToEnd : public testing::Test {
protected:
    // The arguments replace the default instead of adding to it, so a caller that wants a seed
    // must repeat --headless. The environment text is a command put in front of the game, such as
    // env or timeout.
    RunResult Run(const std::string& script, const std::string& arguments = "--headless",
                  const std::string& environment = "") {
        return RunGame(temp, script, arguments, environment);
    }

    TempDir temp;
};

// One run pictures both scenes: the loading scene after 1 second and the game after 4. The script
// has no quit line, so this also shows that a script that runs to its end exits with 0.
TEST_F(EndToEnd, LoadsThroughTheLoadingSceneIntoTheGameAndTakesScreenshots) {
    const RunResult run =
        Run("wait 1\n"
            "expect UILoadingManager/imageLoading shown true\n"
            "screenshot shots/loading.png\n"
            "wait 3\n"
            "expect UIInfo/panel shown false\n"
            "screenshot shots/game.png\n"
            "dump state.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    const PictureSummary loading = SummarisePicture(temp.File("shots/loading.png"));
    const PictureSummary game = SummarisePicture(temp.File("shots/game.png"));
    ASSERT_TRUE(loading.loaded && game.loaded);
    EXPECT_EQ(game.width, 540);
    EXPECT_EQ(game.height, 960);
    // A blank picture has a single colour. Asking for more than 3 and more than 20 shows that
    // something was drawn without tying the test to exact pixels.
    EXPECT_GT(loading.colours, 3) << "the title and the bar are drawn";
    EXPECT_GT(game.colours, 20) << "the map picture is drawn";
    EXPECT_NE(TempDir::ReadBytes(temp.File("shots/loading.png")),
              TempDir::ReadBytes(temp.File("shots/game.png")));

    // With exceptions switched off, a bad dump becomes a discarded value instead of a throw, and
    // the assertion below then stops the test before a field is read.
    const nlohmann::json state =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["townName"], "Zuvu Zuvedo");
    EXPECT_TRUE(std::filesystem::exists(temp.File("data/prefs.sqlite3")));
}

// The beta notice comes first, and the chapter panel must stay hidden until that notice is closed.
// The coins are checked as text on the town panel and again as a number in the dump, so a screen
// that disagrees with the state fails.
TEST_F(EndToEnd, AFreshStartShowsTheChapterAndGrantsTheStartResources) {
    const RunResult run =
        Run("wait 3\n"
            "expect UIGameHelper/panelBetaEng shown true\n"
            "expect UIGameHelper/panelChapterEng shown false\n"
            "click UIGameHelper/panelBetaEng/buttonClose\n"
            "wait 4\n"
            "expect UIGameHelper/panelChapterEng shown true\n"
            "click UIGameHelper/panelChapterEng/buttonContinue\n"
            "wait 0.5\n"
            "expect UIGameHelper/panelChapterEng shown false\n"
            "click UIMenu/buttonTown\n"
            "wait 1\n"
            "expect UIMenu/panelTown shown true\n"
            "expect UIMenu/textCoinsValue text 10\n"
            "dump state.json\n"
            "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const nlohmann::json state =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    // Looking up a missing name in the map gives 0, so a resource absent from the dump fails its
    // comparison instead of throwing.
    std::map<std::string, int64_t> stock;
    for (const auto& resource : state["resources"]) stock[resource["name"]] = resource["amount"];
    EXPECT_EQ(stock["Wood"], 200);
    EXPECT_EQ(stock["Dollars"], 500);
    EXPECT_EQ(stock["Coins"], 10);

    // The second start is not a first login: nothing granted again, no chapter.
    const RunResult again =
        Run("wait 3\nexpect UIGameHelper/panelChapterEng shown false\ndump again.json\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const nlohmann::json later =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("again.json")), nullptr, false);
    // The same 200 as after the first start; granting the start resources a second time would make
    // it 400.
    for (const auto& resource : later["resources"])
        if (resource["name"] == "Wood") {
            EXPECT_EQ(resource["amount"], 200);
        }
}

// A player sets the sound and a message switch, starts a new game, and finds the settings again
// on the next start.
TEST_F(EndToEnd, SettingsSurviveANewGameAndARestart) {
    // The switch, the slider and the volume button are set before the new game is confirmed. The
    // values dumped by the second run have thus passed through both the reset and the restart.
    const RunResult run =
        Run("wait 3\n"
            "click UIGameHelper/panelBetaEng/buttonClose\n"
            "wait 0.5\n"
            "click UIGameHelper/panelChapterEng/buttonContinue\n"
            "wait 0.5\n"
            "wait 4\n"
            "click UIQuests/buttonOk\n"
            "click UISettings/buttonSettingsOpen\n"
            "toggle UISettings/toggleShowPushMessage off\n"
            "slide UIAudio/sliderMusic 0.2\n"
            "click UIAudio/buttonVolume\n"
            "screenshot shots/settings.png\n"
            "click UISettings/buttonNewGame\n"
            "expect UISettings/panelNewGameConfirm shown true\n"
            "click UISettings/buttonConfirmNewGameApply\n"
            "wait 1\n"
            "expect UISettings/panelSettings shown false\n"
            "expect UIMenu/animTop shown false\n"
            "expect UIGameHelper/panelChapterEng shown true\n"
            "click UIGameHelper/panelChapterEng/buttonContinue\n"
            "wait 0.5\n"
            "click UIQuests/buttonOk\n"
            "wait 1\n"
            "expect UIMenu/animTop shown true\n"
            "expect UISettings/buttonSettingsOpen interactable true\n"
            "quit\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_GT(SummarisePicture(temp.File("shots/settings.png")).colours, 20);

    // A new process knows nothing of the first run but what was saved, so this dump shows the
    // stored settings and not ones left in memory.
    const RunResult again = Run("wait 3\ndump again.json\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.output;
    const nlohmann::json state =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("again.json")), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    EXPECT_EQ(state["showPushMessage"], false);
    EXPECT_EQ(state["volumeState"], false);
    // 0.2 has no exact binary form; as a float it is off by about 3e-9, which is well within the
    // tolerance.
    EXPECT_NEAR(state["musicVolume"].get<double>(), 0.2, 1e-6);
    // The script never touches this switch, so it must not have changed along with the message
    // switch.
    EXPECT_EQ(state["showInfoPanel"], true);
}

// A player builds up to the woodcutter, starts the first research, comes back an hour later and
// collects what the town made meanwhile; the research finished while away.
TEST_F(EndToEnd, AResearchStartedBeforeAnHourAwayIsDoneAndTheYieldCollected) {
    // The first run ends while the research is still going, which the time panel on its tree entry
    // confirms. The second run makes the hour away by moving the clock between pause and resume,
    // so no real hour has to pass. Both runs use the same seed.
    const RunResult first =
        Run(BuildUpToTheWoodcutter() +
                "click UIMenu/buttonResearch\n"
                "wait 1\n"
                "click UIResearch/content/0/1/button\n"
                "wait 1\n"
                "expect UIResearch/textNameValue text Carpentry\n"
                "click UIResearch/buttonResearch\n"
                "wait 1\n"
                "expect UIResearch/content/0/1/panelTime shown true\n"
                "screenshot shots/research.png\n"
                "quit\n",
            "--headless --seed 1");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const PictureSummary shot = SummarisePicture(temp.File("shots/research.png"));
    ASSERT_TRUE(shot.loaded);
    EXPECT_GT(shot.colours, 20) << "the information panel over the tree";

    // Started again at once: no time away, no panel; the hour away comes after it.
    const RunResult second =
        Run(std::string("wait 4\n"
                        "click UIGameHelper/panelBetaEng/buttonClose\n") +
            kClaimTheMetQuests +
            "expect UIGameHelper/panelIdleTimeEng shown false\n"
            "pause\n"
            "clock +3600\n"
            "resume\n"
            "wait 1\n"
            "expect UIGameHelper/panelIdleTimeEng shown true\n"
            "expect UIGameHelper/textAwayTimeMaxEng text \"Max idle time is Now: 2h\"\n"
            "screenshot shots/idle.png\n"
            "dump before.json\n"
            "click UIGameHelper/buttonCloseIdleTimeEng\n"
            "wait 1\n"
            "dump after.json\n"
            "quit\n",
            "--headless --seed 1");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    // The first dump is taken with the idle panel open and the second one a second after it was
    // closed, so the pair shows what collecting changes.
    const nlohmann::json before =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("before.json")), nullptr, false);
    const nlohmann::json after =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("after.json")), nullptr, false);
    ASSERT_FALSE(before.is_discarded() || after.is_discarded());
    // Returns a copy of the entry, or a null value when the research is not in the dump.
    auto carpentry = [](const nlohmann::json& state) {
        for (const auto& research : state["researches"])
            if (research["name"] == "Carpentry") return research;
        return nlohmann::json{};
    };
    // The dump is const, and indexing past the end of a const array is undefined, so the size is
    // asserted before entry 0 is read. A size of 1 also means that nothing but wood was waiting.
    ASSERT_EQ(before["resourcesIdleTime"].size(), 1u);
    EXPECT_EQ(before["resourcesIdleTime"][0]["item"], "Wood");
    const int64_t collected = before["resourcesIdleTime"][0]["amount"];
    EXPECT_GT(collected, 1000) << "an hour of the woodcutters";
    // An exact sum: with 300 in stock and 1200 waiting, the stock must be 1500 afterwards. A yield
    // granted twice would give 2700.
    EXPECT_EQ(WoodIn(after), WoodIn(before) + collected);
    // While the panel is open the research still counts as running, although its time has passed.
    // It reaches level 1 by the time of the dump after collecting.
    EXPECT_TRUE(carpentry(before)["researching"]);
    EXPECT_EQ(carpentry(after)["level"], 1);
    EXPECT_FALSE(carpentry(after)["researching"]);
}

// The game ends with the idle panel open: the yield waits in the store, the panel shows it again
// at the next start, and collecting it then grants it once.
TEST_F(EndToEnd, QuittingWithTheIdlePanelOpenKeepsTheYieldForTheNextStart) {
    // An ASSERT can't be used in a lambda that returns a value, so this one reports the exit code
    // with EXPECT and hands back a bool. The callers assert on that, which keeps later sessions
    // from running on a failed one. The added quit line ends each session by the script's own
    // command.
    auto play = [&](const std::string& script) {
        const RunResult run = Run(script + "quit\n", "--headless --seed 1");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.exitCode == 0;
    };
    // Four sessions share one folder: build the town, go away and quit with the panel open, return
    // and collect, then start once more to see that nothing is waiting.
    ASSERT_TRUE(play(BuildUpToTheWoodcutter()));
    ASSERT_TRUE(play(std::string("wait 4\n"
                                 "click UIGameHelper/panelBetaEng/buttonClose\n") +
                     kClaimTheMetQuests +
                     "pause\n"
                     "clock +3600\n"
                     "resume\n"
                     "wait 1\n"
                     "expect UIGameHelper/panelIdleTimeEng shown true\n"
                     "dump away.json\n"));
    ASSERT_TRUE(play("wait 4\n"
                     "click UIGameHelper/panelBetaEng/buttonClose\n"
                     "wait 0.5\n"
                     "expect UIGameHelper/panelIdleTimeEng shown true\n"
                     "dump back.json\n"
                     "click UIGameHelper/buttonCloseIdleTimeEng\n"
                     "wait 1\n"
                     "dump collected.json\n"));
    ASSERT_TRUE(play("wait 4\n"
                     "expect UIGameHelper/panelIdleTimeEng shown false\n"
                     "dump after.json\n"));
    auto read = [&](const char* file) {
        return nlohmann::json::parse(TempDir::ReadBytes(temp.File(file)), nullptr, false);
    };
    const nlohmann::json awayState = read("away.json"), backState = read("back.json"),
                         collectedState = read("collected.json"), afterState = read("after.json");
    ASSERT_EQ(awayState["resourcesIdleTime"].size(), 1u);
    const int64_t waiting = awayState["resourcesIdleTime"][0]["amount"];
    EXPECT_GT(waiting, 1000) << "an hour of the woodcutters";
    // The whole list is compared, so the short break between the two sessions may neither add an
    // entry nor change the waiting amount.
    EXPECT_EQ(backState["resourcesIdleTime"], awayState["resourcesIdleTime"]);
    // The town works on between the dumps of two runs, but far from an hour's yield.
    EXPECT_LT(WoodIn(backState), WoodIn(awayState) + waiting) << "nothing granted at the quit";
    // Say 300 wood was in stock and 1200 was waiting. The return must then show less than 1500,
    // collecting must add exactly 1200 to what the return showed, and the last start must stay
    // below that sum plus another 1200.
    EXPECT_EQ(WoodIn(collectedState), WoodIn(backState) + waiting);
    EXPECT_LT(WoodIn(afterState), WoodIn(collectedState) + waiting) << "granted once, not again";
}

// The script takes the links a player would follow: the goal line opens the building, the notice
// opens the quest list, and the list opens the quest. The reward can't be claimed before the
// building stands. After the claim the panel must show the next quest without a further click.
TEST_F(EndToEnd, TheFirstStoryQuestIsShownMetAndClaimedAndTheChainMovesOn) {
    const RunResult run =
        Run("wait 4\n"
            "click UIGameHelper/panelBetaEng/buttonClose\n"
            "wait 0.5\n"
            "click UIGameHelper/panelChapterEng/buttonContinue\n"
            "wait 0.5\n"
            "wait 8\n"
            "expect UIQuests/panelInMain shown true\n"
            "expect UIQuests/textName text A Fresh Start\n"
            "expect UIQuests/buttonGetReward interactable false\n"
            "screenshot shots/quest.png\n"
            // The goal line leads to the building.
            "click UIQuests/tasksContent/0/button\n"
            "wait 1\n"
            "click UIBuild/buttonInfoBuild\n"
            "wait 1\n"
            "click UIBuild/buttonBuildUpgradeApply\n"
            "wait 30\n"
            "click UINotifications/buttonOpen\n"
            "wait 1\n"
            "expect UINotifications/content/1/text text Quest A Fresh Start is Completed\n"
            "screenshot shots/notifications.png\n"
            // The quest notice leads to the quest list, the list to the quest.
            "click UINotifications/content/1/button\n"
            "wait 1\n"
            "expect UIQuests/content/0/completed shown true\n"
            "screenshot shots/list.png\n"
            "click UIQuests/content/0/button\n"
            "wait 1\n"
            "click UIQuests/buttonGetReward\n"
            "wait 1\n"
            "expect UIQuests/textName text A Roof Over Our Heads\n"
            "dump state.json\n");
    ASSERT_EQ(run.exitCode, 0) << run.output;

    for (const char* shot : {"shots/quest.png", "shots/notifications.png", "shots/list.png"}) {
        const PictureSummary picture = SummarisePicture(temp.File(shot));
        EXPECT_TRUE(picture.loaded) << shot;
        EXPECT_GT(picture.colours, 20) << shot;
    }
    const nlohmann::json state =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("state.json")), nullptr, false);
    ASSERT_FALSE(state.is_discarded());
    // Quests are read by their place in the dump: entry 0 is the one just claimed and entry 1 its
    // successor. Accepted but not completed means that the chain moved on by one quest and did not
    // run ahead.
    EXPECT_EQ(state["quests"][0]["name"], "A Fresh Start");
    EXPECT_EQ(state["quests"][0]["completed"], true);
    EXPECT_EQ(state["quests"][1]["accepted"], true);
    EXPECT_EQ(state["quests"][1]["completed"], false);
    // The amount also shows that the building put up for the quest took no wood on balance, or the
    // sum of 250 would not be reached.
    for (const auto& resource : state["resources"])
        if (resource["name"] == "Wood") {
            EXPECT_EQ(resource["amount"], 250) << "200 at the start and 50 paid";
        }
}

// One button both buys and uses a boost. The first click on entry 0 buys it and the label reads
// [1]; the second click uses it and the label changes to 10. The same button on entry 1 opens the
// shop instead, which has to be closed before going on. The label is read one frame after the
// purchase, so that the screen has had a chance to update.
TEST_F(EndToEnd, ABoostBoughtAndUsedRunsAndKeepsItsTimeOverARestart) {
    const RunResult first =
        Run("wait 3\n"
            "click UIGameHelper/panelBetaEng/buttonClose\n"
            "wait 0.5\n"
            "click UIGameHelper/panelChapterEng/buttonContinue\n"
            "wait 0.5\n"
            "click UIQuests/buttonOk\n"
            "wait 2\n"
            "click UIMenu/buttonBoosts\n"
            "wait 1\n"
            "click UIBoosts/content/1/buttonFirst\n"
            "expect UIBoosts/panelShop shown true\n"
            "click UIBoosts/buttonCloseShop\n"
            "click UIBoosts/content/0/buttonFirst\n"
            "frames 1\n"
            "expect UIBoosts/content/0/buttonFirst text [1]\n"
            "click UIBoosts/content/0/buttonFirst\n"
            "wait 5\n"
            "expect UIBoosts/content/0/buttonFirst text 10\n"
            "dump running.json\n"
            "quit\n");
    ASSERT_EQ(first.exitCode, 0) << first.output;
    const nlohmann::json running =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("running.json")), nullptr, false);
    ASSERT_FALSE(running.is_discarded());
    // The boost that was bought has been used up, so none is left in stock while its effect runs.
    EXPECT_EQ(running["boosts"]["Hearty Breakfast"], 0);
    // The boost lasts 600 seconds and the script waits 5 after using it, which leaves 595. The
    // tolerance of 1 allows for the frames around the clicks.
    EXPECT_NEAR(running["boostsActive"]["Hearty Breakfast"].get<double>(), 595, 1);
    EXPECT_FLOAT_EQ(running["amountBoost"].get<float>(), 1.5f);

    // The time left after this restart may lie between 590 and 596. A boost that began again at
    // 600 would fail, and so would one that was lost.
    const RunResult second = Run("wait 4\ndump restarted.json\nquit\n");
    ASSERT_EQ(second.exitCode, 0) << second.output;
    const nlohmann::json restarted =
        nlohmann::json::parse(TempDir::ReadBytes(temp.File("restarted.json")), nullptr, false);
    ASSERT_FALSE(restarted.is_discarded());
    // Whole seconds were saved; the game scene has run for about two seconds since.
    EXPECT_NEAR(restarted["boostsActive"]["Hearty Breakfast"].get<double>(), 593, 3);
    // The effect must come back together with the timer; a running time with the normal factor of
    // 1 would fail here.
    EXPECT_FLOAT_EQ(restarted["amountBoost"].get<float>(), 1.5f);
}

TEST_F(EndToEnd, FailuresEndTheRunWithTheLineNamed) {
    struct Case {
        const char* script;
        const char* message;
    };
    // The rows cover a failed expectation, an unknown widget, a word in place of a number, and a
    // number that is too large. 1e19 is a valid number but lies above the largest signed 64-bit
    // value, about 9.22e18, so it has to be refused before it is turned into a count of frames.
    const Case cases[] = {
        {"wait 3\nexpect UIInfo/panel shown true\nwait 1\n",
         "script.txt:2: UIInfo/panel is hidden, expected shown"},
        {"wait 3\nclick UINowhere/button\n", "script.txt:2: unknown widget path UINowhere/button"},
        {"wait 1\nwait soon\n", "script.txt:2: \"soon\" is not a number"},
        {"wait 1\nframes 1e19\n", "script.txt:2: \"1e19\" is out of range (at most 36288000)"},
    };
    for (const Case& c : cases) {
        const RunResult run = Run(c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
    }
}

TEST_F(EndToEnd, AnAssetsFolderTheSystemCannotResolveIsOneLine) {
    // A name of 300 bytes is over the usual limit of 255, so the system refuses to look it up at
    // all, which is a different failure from a folder that doesn't exist.
    const std::string tooLong = temp.File(std::string(300, 'a'));
    const RunResult run = Run("wait 1\n", "--headless --assets '" + tooLong + "'");
    EXPECT_EQ(run.exitCode, 1);
    // The whole output is compared, so a second line, such as an abort message, would fail the
    // test.
    EXPECT_EQ(run.output, tooLong + ": assets folder not found (File name too long)\n");
}

TEST_F(EndToEnd, ATermSignalEndsTheRunThroughTheQuitPath) {
    const RunResult run = Run("wait 100000\n", "--headless", "timeout --preserve-status -s TERM 8");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("script.txt:1: stopped: the game was asked to quit"), std::string::npos)
        << run.output;
}

// The empty arguments drop the default --headless. The display variables are removed for this one
// command, so the test gives the same result on a machine with a desktop as on one without.
TEST_F(EndToEnd, WithoutADisplayItSaysToUseHeadless) {
    const RunResult run = Run("wait 1\n", "", "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(
        run.output.find("No display found (DISPLAY/WAYLAND_DISPLAY not set); run with --headless to play "
                        "without a window."),
        std::string::npos)
        << run.output;
}

}  // namespace
