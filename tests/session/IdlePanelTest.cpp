// The idle panel of the session: the return from absence fills it, closing or the video grants.
#include "session/IdlePanel.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/base/Clock.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/services/DesktopVideoService.h"
#include "platform/store/PreferenceStore.h"
#include "rewards/GameADS.h"
#include "session/PlayerHooksInstaller.h"
#include "session/UIGameHelper.h"
#include "state/DateTimeText.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "state/Texts.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/FixedText.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"

namespace {

const Clock::TimePoint kNow =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{12};

// Two hunters bring meat (1 per hunter every 10 s), a cabin is under construction with 100 s
// left; the allowance is 7200 s. The session scene runs with the clock at kNow.
class IdlePanelTest : public StateTest, protected ActiveScenePaths {
protected:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& meat = content.Resource("Meat");
    ScriptableBuilding& cabin = content.Building("Cabin");

    void SetUp() override {
        StateTest::SetUp();
        Global::CloseStore();  // a fresh in-memory store
        meat.miningMethod = MiningMethod::hunters;
        meat.nameEng = "Meat";
        meat.nameRus = "Мясо";
        meat.image = content.Picture("items/meat.png");
        content.Install();
        Global::workersHunters = 2;
        Global::disableBetaPanel = true;
        Global::firstLogin = false;
        Record(cabin).time = 100;
        Record(cabin).buildComplete = true;
        Global::Preferences().SetFloat("AvailableIdleAwayTime", 7200);
        UIGameHelper::sceneData = {};
        Clock::SetManual(kNow);
        InstallAdvertisingService(std::make_unique<DesktopVideoService>());
        Engine::Reset();
    }
    void TearDown() override {
        Engine::Reset();
        Global::CloseStore();
        Clock::UseSystemTime();
        StateTest::TearDown();
    }

    // The last save was `away` seconds ago; the session scene starts and returns from absence.
    void StartAfter(int away) {
        SavedAgo(away);
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        scene.Add<UIGameHelper>(scene.canvas().root());
        scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<GameADS>();
        scene.Add<PlayerHooksInstaller>();  // as the game scene does
        Engine::Frame(1.0f / 60);
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) Engine::Frame(0.1f);
    }
    void SavedAgo(int seconds) {
        Global::Preferences().SetString("LastSession",
                                        FormatDateTime(Clock::UtcNow() - std::chrono::seconds{seconds}));
    }
    Buildings& Record(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    int64_t Stock(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)].amount;
    }

    SilentAudioPlayer effects;
};

TEST_F(IdlePanelTest, OnePanelListsTheYieldOfTheTimeAwayInTheLanguageOfTheGame) {
    struct Case {
        Languages language;
        const char* row;
        const char* current;
        const char* maximum;
        FontSet fonts;
    };
    const Case cases[] = {
        {Languages::Eng, "Meat : 60", "5m", "Max idle time is Now: 2h", FontSet::English},
        {Languages::Rus, "Мясо : 60", "5 мин", "Максимальное время отсутствия: 2 ч", FontSet::Russian},
        // A name the content lacks in a language reads in English.
        {Languages::Ger, "Meat: 60", "5 Min.", "Höchstens gezählte Abwesenheit: 2 Std.", FontSet::Russian},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.language));
        Global::language = c.language;
        Global::Preferences().SetFloat("AvailableIdleAwayTime", 7200);
        StartAfter(300);
        EXPECT_TRUE(Shown("UIGameHelper/panelIdleTimeEng"));
        EXPECT_EQ(TextAt("UIGameHelper/textAwayTimeCurrentEng"), c.current);
        EXPECT_EQ(TextAt("UIGameHelper/textAwayTimeMaxEng"), c.maximum);
        const std::string rows = "UIGameHelper/contentIdleTimeEng";
        ASSERT_EQ(At(rows)->childCount(), 1u);
        EXPECT_EQ(TextAt(rows + "/0/textName"), c.row);
        EXPECT_EQ(As<Text>(At(rows + "/0/textName"))->font.set, c.fonts);
        EXPECT_FALSE(Shown(rows + "/0/toggle"));
        EXPECT_TRUE(Shown("UIGameHelper/buttonShowAdEng"));
        Click("UIGameHelper/buttonCloseIdleTimeEng");
        Global::resourcesIdleTime.clear();
    }
}

// The player picks another language while the panel is open: every text of it follows at once.
TEST_F(IdlePanelTest, AnOpenPanelTakesTheWordsOfANewLanguage) {
    Global::language = Languages::Eng;
    StartAfter(300);
    ASSERT_EQ(TextAt("UIGameHelper/textAwayTimeCurrentEng"), "5m");
    Global::language = Languages::Rus;
    FixedText::Relabel(Engine::ActiveScene()->canvas().root());  // what the language buttons do
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(TextAt("UIGameHelper/textAwayTimeCurrentEng"), "5 мин");
    EXPECT_EQ(TextAt("UIGameHelper/textAwayTimeMaxEng"), "Максимальное время отсутствия: 2 ч");
    EXPECT_EQ(TextAt("UIGameHelper/contentIdleTimeEng/0/textName"), "Мясо : 60");
    EXPECT_EQ(TextAt("UIGameHelper/buttonCloseIdleTimeEng"), Texts::In(Languages::Rus, "idle.collect"));
    Global::language = Languages::Eng;
}

// A brand-new game has never returned, so no allowance is stored: it starts at the minimum, and
// the very first time away already pays.
TEST_F(IdlePanelTest, TheFirstReturnOfABrandNewGameYields) {
    Global::Preferences().DeleteKey("AvailableIdleAwayTime");
    Global::Preferences().DeleteKey("LastSession");
    Global::firstLogin = true;
    Scene& first = Engine::NewScene("Game");
    first.Add<UIGameHelper>(first.canvas().root());
    Engine::Frame(1.0f / 60);
    EXPECT_FALSE(Shown("UIGameHelper/panelIdleTimeEng")) << "nothing to return from yet";
    ASSERT_TRUE(Global::SaveAllData());
    Engine::Reset();

    Global::firstLogin = false;
    StartAfter(600);
    EXPECT_TRUE(Shown("UIGameHelper/panelIdleTimeEng"));
    EXPECT_EQ(TextAt("UIGameHelper/textAwayTimeCurrentEng"), "10m");
    Click("UIGameHelper/buttonCloseIdleTimeEng");
    EXPECT_EQ(Stock(meat), 2 * 60) << "two hunters for 600 s";
}

TEST_F(IdlePanelTest, NoPanelForTenSecondsOrWithoutAYieldToList) {
    StartAfter(10);
    EXPECT_FALSE(Shown("UIGameHelper/panelIdleTimeEng"));
    EXPECT_EQ(Record(cabin).time, 100);

    Engine::Reset();
    Global::workersHunters = 0;  // nothing made: the panel tells the time, without a list or video
    StartAfter(300);
    EXPECT_TRUE(Shown("UIGameHelper/panelIdleTimeEng"));
    EXPECT_FALSE(Shown("UIGameHelper/panelResourcesEng"));
    EXPECT_FALSE(Shown("UIGameHelper/buttonShowAdEng"));
}

TEST_F(IdlePanelTest, ClosingGrantsTheYieldOnceAndAdvancesConstructions) {
    StartAfter(150);
    EXPECT_EQ(Stock(meat), 0);
    EXPECT_EQ(Record(cabin).level, 0);
    Click("UIGameHelper/buttonCloseIdleTimeEng");
    EXPECT_FALSE(Shown("UIGameHelper/panelIdleTimeEng"));
    EXPECT_EQ(Stock(meat), 30);
    EXPECT_EQ(Record(cabin).level, 1);
    EXPECT_EQ(TextAt("UIInfo/text"), "Completed construction of the Cabin");
    EXPECT_FALSE(effects.oneShots.empty());
}

TEST_F(IdlePanelTest, TheWatchedVideoGrantsThreeTimesAndClosesThePanel) {
    StartAfter(150);
    Global::workersHunters = 0;  // no income while the video plays: only the yield counts
    EXPECT_FALSE(As<Button>(At("UIGameHelper/buttonShowAdEng"))->interactable);  // no video ready yet
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.2f);
    Click("UIGameHelper/buttonShowAdEng");
    RunSeconds(DesktopVideoService::videoSeconds + DesktopVideoService::warmUpSeconds + 0.5f);
    EXPECT_FALSE(Shown("UIGameHelper/panelIdleTimeEng"));
    EXPECT_EQ(Stock(meat), 90);
    EXPECT_EQ(Record(cabin).level, 1);

    // Another video for the same purpose finds nothing waiting.
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.2f);
    GameADS::singleton->ShowRewardedVideo(static_cast<int>(AdsType::idleTime));
    RunSeconds(DesktopVideoService::videoSeconds + DesktopVideoService::warmUpSeconds + 0.5f);
    EXPECT_EQ(Stock(meat), 90);
}

TEST_F(IdlePanelTest, ASecondReturnWhileThePanelIsOpenKeepsTheFirstYield) {
    StartAfter(150);  // 30 meat waiting
    ASSERT_TRUE(Shown("UIGameHelper/panelIdleTimeEng"));
    Engine::ApplicationPause(true);  // saves
    Clock::Advance(200);             // paused for 200 s with the panel open
    Engine::ApplicationPause(false);
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(TextAt("UIGameHelper/contentIdleTimeEng/0/textName"), "Meat : 70");
    EXPECT_EQ(TextAt("UIGameHelper/textAwayTimeCurrentEng"), "5m 50s");
    Click("UIGameHelper/buttonCloseIdleTimeEng");
    EXPECT_EQ(Stock(meat), 70);
    EXPECT_EQ(Record(cabin).level, 1);
}

}  // namespace
