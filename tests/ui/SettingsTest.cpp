// The settings panel and the sound: switches and volumes written at once, the players following
// the sliders, muting, the links, and a new game that resets exactly the progress.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/assets/SynthesisedSounds.h"
#include "platform/engine/Engine.h"
#include "platform/services/LinkOpener.h"
#include "platform/store/PreferenceStore.h"
#include "quests/UIQuests.h"
#include "session/GameScene.h"
#include "session/PlayerHooksInstaller.h"
#include "session/UIGameHelper.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "state/SaveStore.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/TempDir.h"
#include "ui/UIAudio.h"
#include "ui/UIMenu.h"
#include "ui/UIRateUs.h"
#include "ui/UISettings.h"
#include "ui/UITown.h"

namespace {

// Takes the place of the real opener: it notes each address in order, reports success and opens
// nothing.
class RecordingLinks : public LinkOpener {
public:
    bool Open(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<std::string> opened;
};

// Pointers to the flags, so the new game test can raise them all in one loop and check in another
// that they were lowered.
bool* const kScreenAndMarkFlags[] = {
    &InterfaceFlags::showTownInfo,        &InterfaceFlags::showTownResources,
    &InterfaceFlags::showTownInstruments, &InterfaceFlags::showTownQuests,
    &InterfaceFlags::showBuilding,        &InterfaceFlags::showResearchPanel,
    &InterfaceFlags::showBoosts,          &InterfaceFlags::showRedInfoQuest,
    &InterfaceFlags::showRedInfoBuild,    &InterfaceFlags::showRedInfoResearch,
    &InterfaceFlags::showRedInfoHeroes,   &InterfaceFlags::showRedInfoBoosts,
    &InterfaceFlags::showRedInfoShop};

// Runs the settings, the sound and the new game on a real store in a temporary directory, so a
// test can change something, restart and see what was written. Content has one building, one
// research and one hero, which is why index 0 is enough to reach each of them.
class SettingsScreen : public StateTest, protected ActiveScenePaths {
protected:
    void SetUp() override {
        StateTest::SetUp();
        content.Coins();
        content.Dollars();
        wood = &content.Resource("Wood");
        content.Building("Sawmill");
        content.Research("Saws");
        content.Hero("Sheriff");
        content.Boost("Speed");
        content.Install();
        UIGameHelper::sceneData = {};
        // The 200 wood a new game starts with. Tests use 500 for a town under way, so a reset and
        // an untouched amount cannot be confused.
        UIGameHelper::sceneData.resourcesListOnStart = {{wood, 200}};
        UIRateUs::sceneData = {};
        UIRateUs::sceneData.packageIdentifier = "org.example.town";
        UISettings::sceneData = {"https://example.org/chat", "https://example.org/photos"};
        auto recorder = std::make_unique<RecordingLinks>();
        // The raw pointer is taken before the move, because ownership goes to the installed
        // opener. It is valid until TearDown installs nullptr.
        links = recorder.get();
        InstallLinkOpener(std::move(recorder));
        // Opened on disk, not in memory, because Restart closes the store and opens the same
        // directory again.
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        Global::disableBetaPanel = true;
        InterfaceFlags::Reset();
    }
    void TearDown() override {
        // The scene goes first, while the link opener, the store and the two audio players its
        // screens work with still exist.
        Engine::Reset();
        InterfaceFlags::Reset();
        InstallLinkOpener(nullptr);
        Global::CloseStore();
        StateTest::TearDown();
    }
    // The game scene's screens in the game's order; Start runs on the first frame.
    void StartScene() {
        // Makes the call repeatable: tests that restart build a second scene, and pointers such as
        // menu and audio are set anew to its widgets.
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        Widget& root = scene.canvas().root();
        audio = &scene.Add<UIAudio>(effects, music);
        menu = &scene.Add<UIMenu>(root);
        // The order follows the references: the town needs the menu, and the quests need both.
        UITown& town = scene.Add<UITown>(*menu);
        scene.Add<UIQuests>(*menu, town, root);
        scene.Add<PlayerHooksInstaller>();  // as the game scene does
        settings = &scene.Add<UISettings>(root, *menu);
        helper = &scene.Add<UIGameHelper>(root);
        // Needs both screens to exist. It joins the confirmation in the settings to the helper
        // that carries out the new game.
        GameScene::ConnectNewGameSession(*settings, *helper);
        scene.Add<UIRateUs>(root);
        Frame();
        scene.canvas().Layout(540, 960);
    }
    // What a restart does: a fresh process state, the store opened again, the settings read.
    void Restart() {
        // Saves nothing on the way, so only what already reached the store survives. Global::Reset
        // between closing and opening clears the values in memory; without it a setting that was
        // never written would still look right afterwards.
        Engine::Reset();
        Global::CloseStore();
        Global::Reset();
        ASSERT_TRUE(Global::OpenStore(dir.path).opened);
        ASSERT_TRUE(Global::LoadSettings());
        Global::LoadAllData();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    PreferenceStore& store() { return Global::Preferences(); }

    // Declared before the other members and so destroyed after them, which keeps the directory in
    // place as long as anything here may use it.
    TempDir dir;
    ContentFixture content;
    ScriptableResource* wood = nullptr;
    RecordingLinks* links = nullptr;
    // These play nothing but keep volume, playing and the one-shot sounds for the tests to read.
    // The scene's UIAudio refers to both, so they belong to the fixture and not to the scene.
    SilentAudioPlayer effects;
    SilentAudioPlayer music;
    UIAudio* audio = nullptr;
    UIMenu* menu = nullptr;
    UISettings* settings = nullptr;
    UIGameHelper* helper = nullptr;
};

// ---- the message switches

struct Switch {
    // The toggle's widget name below UISettings, which also becomes the name of the test case.
    const char* field;
    bool* setting;
    const char* key;
};

// Runs the test below once for each switch, with the whole settings fixture behind it.
class MessageSwitch : public SettingsScreen, public testing::WithParamInterface<Switch> {};

TEST_P(MessageSwitch, IsWrittenAtOnceAndComesBackOnTheSwitchAfterARestart) {
    const Switch& sw = GetParam();
    const std::string path = std::string("UISettings/") + sw.field;
    Global::SaveAllData();  // an earlier session
    StartScene();
    Click("UISettings/buttonSettingsOpen");
    ASSERT_TRUE(canvas().SetToggle(path, false).ok);
    EXPECT_FALSE(*sw.setting);
    EXPECT_EQ(store().FindInt(sw.key), 0) << "written at once, not at the next save";

    // The game is killed before it can save: the switch must still hold.
    Restart();
    EXPECT_FALSE(*sw.setting);
    StartScene();
    Click("UISettings/buttonSettingsOpen");
    // Looked up again by path, since the restart destroyed the toggle that was set before.
    const auto* toggle = As<Toggle>(canvas().Resolve(path).widget);
    ASSERT_TRUE(toggle);
    EXPECT_FALSE(toggle->isOn()) << "the panel shows the stored setting";

    // The other direction as well, so a switch that can only be turned off would fail.
    ASSERT_TRUE(canvas().SetToggle(path, true).ok);
    EXPECT_TRUE(*sw.setting);
    EXPECT_EQ(store().FindInt(sw.key), 1);
}

// The function at the end names each case after its field. GoogleTest wants such names unique and
// made of letters, digits and underscores, which a new field must keep to.
INSTANTIATE_TEST_SUITE_P(
    Settings, MessageSwitch,
    testing::Values(Switch{"toggleShowIdleAway", &Global::showIdleAway, "Notifications_IdleAway"},
                    Switch{"toggleShowInfoPanel", &Global::showInfoPanel, "Notifications_InfoPanel"},
                    Switch{"toggleShowPushMessage", &Global::showPushMessage, "Notifications_PushMessage"},
                    Switch{"toggleShowQuestOnStart", &Global::showQuestOnStart,
                           "Notifications_QuestOnStart"}),
    [](const testing::TestParamInfo<Switch>& info) { return std::string(info.param.field); });

// ---- sound and music

TEST_F(SettingsScreen, SlidersSetThePlayersAtOnceAndAreStoredAtOnce) {
    StartScene();
    Click("UISettings/buttonSettingsOpen");
    EXPECT_FLOAT_EQ(As<Slider>(canvas().Resolve("UIAudio/sliderMusic").widget)->value(), 0.5f);
    Slide("UIAudio/sliderMusic", 0.8f);
    EXPECT_FLOAT_EQ(Global::musicVolume, 0.8f);
    EXPECT_FLOAT_EQ(music.volume, 0.8f) << "jumps there, no fade";
    // The fallback of -1 lies outside the range of a volume, so a key that was never written
    // cannot pass by chance.
    EXPECT_FLOAT_EQ(store().GetFloat("MusicVolume", -1), 0.8f);

    Slide("UIAudio/sliderSounds", 0.3f);
    EXPECT_FLOAT_EQ(Global::soundsVolume, 0.3f);
    EXPECT_FLOAT_EQ(effects.volume, 0.3f);
    EXPECT_FLOAT_EQ(store().GetFloat("SoundsVolume", -1), 0.3f);
}

TEST_F(SettingsScreen, MusicStartsFromSilenceAndTheFadeInStopsAtTheMusicVolume) {
    // Set before the scene starts, so it is the level the fade-in has to reach.
    Global::musicVolume = 0.2f;
    StartScene();
    EXPECT_TRUE(music.playing);
    EXPECT_EQ(music.current, SynthesisedSounds::CalmLoop().path);
    EXPECT_LT(music.volume, 0.001f);
    Frames(2000);  // 0.00005 a frame: about 0.1
    EXPECT_NEAR(music.volume, 0.1f, 0.001f);
    // Another 3,000 frames would carry the fade to 5,000 x 0.00005 = 0.25. Finding 0.2 shows that
    // it stops at the setting and does not run past it.
    Frames(3000);
    EXPECT_FLOAT_EQ(music.volume, 0.2f);
}

TEST_F(SettingsScreen, MutingStopsTheMusicAndEveryClickUnmutingFadesInFromSilence) {
    StartScene();
    // Lets the fade reach about 600 x 0.00005 = 0.03, clearly above zero, so the return to silence
    // after unmuting can be seen.
    Frames(600);
    ASSERT_GT(music.volume, 0.01f);
    Click("UISettings/buttonSettingsOpen");
    const std::size_t clicksBefore = effects.oneShots.size();

    Click("UIAudio/buttonVolume");
    EXPECT_FALSE(Global::volumeState);
    EXPECT_FALSE(music.playing);
    EXPECT_EQ(store().FindInt("VolumeState"), 0);
    EXPECT_EQ(audio->buttonVolume->sprite, audio->volumeDisabled);
    // Counted again after muting, because the muting press still made its own click. The four
    // presses that follow must add nothing to this number.
    const std::size_t clicksWhenMuted = effects.oneShots.size();
    EXPECT_EQ(clicksWhenMuted, clicksBefore + 1) << "the press itself still clicks";
    Click("UISettings/buttonNewGame");
    Click("UISettings/buttonConfirmNewGameCancel");
    Click("UISettings/buttonSettingsClose");
    Click("UISettings/buttonSettingsOpen");
    EXPECT_EQ(effects.oneShots.size(), clicksWhenMuted) << "muted: no click anywhere";
    Frames(100);
    EXPECT_FALSE(music.playing) << "no fade while muted";

    Click("UIAudio/buttonVolume");
    EXPECT_TRUE(Global::volumeState);
    EXPECT_TRUE(music.playing);
    EXPECT_EQ(store().FindInt("VolumeState"), 1);
    EXPECT_EQ(audio->buttonVolume->sprite, audio->volumeEnabled);
    EXPECT_LT(music.volume, 0.001f) << "back from silence";
    // A hundred frames add about 0.005, enough to pass the 0.004 below and to show that the fade
    // runs again.
    Frames(100);
    EXPECT_GT(music.volume, 0.004f);
}

TEST_F(SettingsScreen, MutedAtStartPlaysNoMusic) {
    // Muted before the scene exists, so this covers the start itself and not the button.
    Global::volumeState = false;
    StartScene();
    Frames(100);
    EXPECT_FALSE(music.playing);
    Click("UISettings/buttonSettingsOpen");
    EXPECT_EQ(audio->buttonVolume->sprite, audio->volumeDisabled);
}

TEST(SynthesisedCalmLoop, IsLongQuietAndSilentAtTheSeam) {
    // At 44,100 samples a second, the length asked for below means ten seconds or more. That check
    // is an ASSERT, so the later ones can rely on having samples.
    const std::vector<float> samples = SynthesisedSounds::Samples(SynthesisedSounds::CalmLoop(), 44100);
    ASSERT_GE(samples.size(), 44100u * 10);
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    // The two bounds keep the peaks within 0.6 on either side, and the third check keeps a silent
    // loop from passing as a quiet one.
    EXPECT_GT(*low, -0.6f);
    EXPECT_LT(*high, 0.6f);
    EXPECT_GT(*high, 0.1f) << "not silent";
    // A loop that does not start and end near silence clicks every time it comes round.
    EXPECT_LT(std::abs(samples.front()), 0.01f);
    EXPECT_LT(std::abs(samples.back()), 0.01f);
}

// ---- links and the rate prompt

TEST_F(SettingsScreen, LinkButtonsOpenTheirLinksThroughTheSafeOpener) {
    StartScene();
    Click("UISettings/buttonSettingsOpen");
    Click("UISettings/buttonOpenMarket");
    Click("UISettings/buttonOpenDiscord");
    Click("UISettings/buttonOpenInstagram");
    // The market address is put together from the package identifier in the scene data; the other
    // two are passed on as they were given. The order is that of the presses.
    EXPECT_EQ(links->opened,
              (std::vector<std::string>{"market://details?id=org.example.town", "https://example.org/chat",
                                        "https://example.org/photos"}));
    Click("UISettings/buttonOpenPanelRateUs");
    EXPECT_FALSE(Shown("UISettings/panelSettings"));
    EXPECT_TRUE(Shown("UIRateUs/panelRateUsEng"));
}

TEST(SettingsSceneData, LinksMustBeHttpsWithoutSpaces) {
    struct Case {
        const char* link;
        // Only https without spaces passes: plain http, a space in the path, another scheme and an
        // empty link are each reported as a problem.
        bool accepted;
    } cases[] = {{"https://example.org/chat", true},
                 {"http://example.org/chat", false},
                 {"https://example.org/a b", false},
                 {"market://details?id=x", false},
                 {"", false}};
    for (const Case& c : cases) {
        // The photo link is valid in each case, so a problem can only come from the chat link
        // under test.
        SceneData data("UISettings.json",
                       {{"chatInviteLink", c.link}, {"photoPageLink", "https://example.org/p"}});
        UISettings::ReadSceneData(data);
        EXPECT_EQ(data.problems().empty(), c.accepted) << c.link;
    }
}

// ---- new game

TEST_F(SettingsScreen, NewGameWaitsForTheConfirmationAndCancelKeepsTheTown) {
    StartScene();
    Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount = 500;
    // Opens the confirmation and then backs out of it. Cancelling closes only the confirmation, so
    // the settings panel stays open beneath it and the 500 wood are untouched.
    Click("UISettings/buttonSettingsOpen");
    Click("UISettings/buttonNewGame");
    EXPECT_TRUE(Shown("UISettings/panelNewGameConfirm"));
    Click("UISettings/buttonConfirmNewGameCancel");
    EXPECT_FALSE(Shown("UISettings/panelNewGameConfirm"));
    EXPECT_TRUE(Shown("UISettings/panelSettings"));
    EXPECT_EQ(Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount, 500);
}

TEST_F(SettingsScreen, NewGameResetsTheProgressAndKeepsTheSettingsBoostsAndStock) {
    StartScene();
    // A town well under way, saved.
    Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount = 500;
    Global::buildings[0].level = 3;
    Global::researches[0].level = 2;
    Global::heroes[0].parts = 7;
    // Boosts in stock and boosts running are separate: a new game clears these 4 but lets the 30
    // in boostsActive run on.
    Global::boosts["Speed"] = 4;
    Global::boostsActive["Speed"] = 30;
    Global::inhabitantsCurrent = 35;
    Global::workersHunters = 4;
    Global::workersWater = 2;
    Global::horses = 9;
    Global::carts = 4;
    // From here to musicVolume come values that a new game must leave alone, each set to something
    // the checks below can recognise.
    Global::inhabitantsStock = 7;
    Global::availableIdleAwaySeconds = 5000;
    Global::prayType = PreyType::researchSpeed;
    Global::adsDisabled = true;
    Global::showInfoPanel = false;
    Global::musicVolume = 0.3f;
    Global::notifications.push_back({});
    // The old town is in the store before the new game begins. If the new game did not save
    // itself, the restart at the end would bring this town back.
    Global::SaveAllData();
    // Raises each flag and then opens a screen, so the checks for lowered flags and no open screen
    // have something to undo.
    for (bool* flag : kScreenAndMarkFlags) *flag = true;
    Click("UIMenu/buttonShop");

    Click("UISettings/buttonSettingsOpen");
    Click("UISettings/buttonNewGame");
    Click("UISettings/buttonConfirmNewGameApply");

    // The 500 are replaced by the 200 of resourcesListOnStart, not increased by them.
    EXPECT_EQ(Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount, 200)
        << "start resources";
    EXPECT_EQ(Global::buildings[0].level, 0);
    EXPECT_EQ(Global::researches[0].level, 0);
    EXPECT_EQ(Global::heroes[0].parts, 0);
    EXPECT_EQ(Global::boosts["Speed"], 0);
    EXPECT_EQ(Global::inhabitantsCurrent, Global::inhabitantsDefault);
    EXPECT_EQ(Global::workersHunters, 0);
    EXPECT_EQ(Global::workersWater, 0);
    EXPECT_EQ(Global::horses, Global::horsesDefault);
    EXPECT_EQ(Global::carts, Global::cartsDefault);
    EXPECT_TRUE(Global::notifications.empty());
    // Untouched by a new game.
    EXPECT_FLOAT_EQ(Global::boostsActive["Speed"], 30) << "the running boost keeps running";
    EXPECT_EQ(Global::inhabitantsStock, 7);
    EXPECT_FLOAT_EQ(Global::availableIdleAwaySeconds, 5000);
    EXPECT_EQ(Global::prayType, PreyType::researchSpeed);
    EXPECT_TRUE(Global::adsDisabled);
    EXPECT_FALSE(Global::showInfoPanel);
    EXPECT_FLOAT_EQ(Global::musicVolume, 0.3f);

    for (bool* flag : kScreenAndMarkFlags) EXPECT_FALSE(*flag);
    EXPECT_EQ(menu->lastMenuShown, nullptr) << "no screen open";
    EXPECT_FALSE(Shown("UISettings/panelSettings"));
    EXPECT_FALSE(Shown("UISettings/panelNewGameConfirm"));
    EXPECT_TRUE(Shown("UIGameHelper/panelChapterEng")) << "the first-login state";
    // Half a second for the top and bottom bars to leave; while the chapter is open, neither is
    // shown.
    Frames(30);
    EXPECT_FALSE(Shown("UIMenu/animTop"));
    EXPECT_FALSE(Shown("UIMenu/animBottom"));

    // The chapter stays until it is read, and the bars come back with the town.
    Frames(10 * 60);
    // Ten more seconds have passed without a press, so the chapter has no short timeout and the
    // bars do not return by themselves.
    EXPECT_TRUE(Shown("UIGameHelper/panelChapterEng"));
    EXPECT_FALSE(Shown("UIMenu/animTop"));
    Click("UIGameHelper/panelChapterEng/buttonContinue");
    // Continue closes the chapter, and a second is allowed for the bars to slide back in.
    Frames(60);
    EXPECT_FALSE(Shown("UIGameHelper/panelChapterEng"));
    EXPECT_TRUE(Shown("UIMenu/animTop"));
    EXPECT_TRUE(Shown("UIMenu/animBottom"));

    // Saved at once: a restart finds the new town.
    Restart();
    // The test has not saved since the new game was confirmed, so these values were written by the
    // new game itself. The kept ones, a stock of 7 and the switched-off info panel, must be in the
    // store next to the reset progress.
    EXPECT_EQ(Global::buildings[0].level, 0);
    EXPECT_EQ(Global::researches[0].level, 0);
    EXPECT_EQ(Global::heroes[0].parts, 0);
    EXPECT_EQ(Global::resources[Global::FindResourceIndexInGlobalList("Wood")].amount, 200);
    EXPECT_EQ(Global::inhabitantsCurrent, Global::inhabitantsDefault);
    EXPECT_EQ(Global::inhabitantsStock, 7);
    EXPECT_FALSE(Global::showInfoPanel);
}

}  // namespace
