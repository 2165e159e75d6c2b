/*
 * Spins the wheel of the fortune screen and checks what a spin costs, how long it takes and what
 * it pays. A press on the turn button takes the coins at once and blocks further spins; the wheel
 * then steps on over many frames until the prize is granted, and it becomes ready again a while
 * later. A watched video starts a spin of the normal wheel without coins, by way of GameADS and
 * the installed hooks. Tests therefore press, run frames and then read the result.
 */
#include "rewards/UIFortune.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "economy/Ledger.h"
#include "platform/base/Clock.h"
#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/services/DesktopVideoService.h"
#include "rewards/GameADS.h"
#include "state/DateTimeText.h"
#include "state/Global.h"
#include "session/PlayerHooksInstaller.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"

namespace {

// The wheel screen over an empty game scene, with the desktop video stand-in. Every sector of
// the normal wheel is wood, of the rare one stone, of the legendary one inhabitants, so the prize
// tells which wheel paid it.
class UIFortuneTest : public StateTest, protected ActiveScenePaths {
public:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResource& stone = content.Resource("Stone");
    ScriptableInstrument& axe = content.Tool("Axe");

    void SetUp() override {
        StateTest::SetUp();
        content.Install();
        UIFortune::sceneData = {};
        UIFortune::sceneData.coinsForTurn = {10, 30, 80};
        for (int k = 0; k < Fortune::sectors; ++k) {
            // The amount grows with the sector, so 102 wood means sector 2 of the normal wheel.
            // Legendary sectors carry no item and give 10 + k inhabitants in the last field.
            UIFortune::sceneData.rewards.push_back(Reward{"", nullptr, {&wood, 100 + k}, 0});
            UIFortune::sceneData.rewardsRare.push_back(Reward{"", nullptr, {&stone, 100 + k}, 0});
            UIFortune::sceneData.rewardsLegendary.push_back(Reward{"", nullptr, {}, 10 + k});
        }
        InstallAdvertisingService(std::make_unique<DesktopVideoService>());
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIAudio>(effects);
        wheel = &scene.Add<UIFortune>(scene.canvas().root());
        scene.Add<GameADS>();
        scene.Add<PlayerHooksInstaller>();  // a watched video pays through the game's hooks
        Frame();
        SetCoins(100);
        wheel->panel->SetActive(true);  // the open button waits for the story; tested below
        Frame();
    }
    void TearDown() override {
        Engine::Reset();
        UIFortune::sceneData = {};
        StateTest::TearDown();
    }
    void SetCoins(int64_t amount) {
        Global::DecreaseCoins(Global::GetCoinsAmount());
        Global::IncreaseCoins(amount);
    }
    void RunSeconds(float seconds) {
        for (int i = 0; i < static_cast<int>(std::ceil(seconds * 20)); ++i) Frame(0.05f);
    }
    // Runs until the result panel shows (at most a spin's longest time), then returns the seconds.
    float RunUntilPrize() {
        float seconds = 0;
        // The limit of 30 s ends the loop when no panel opens, as after a tool prize. A panel left
        // open by an earlier spin would end it at once, so it has to be closed before the next
        // spin is timed.
        while (!wheel->panelWhatBuying->activeSelf() && seconds < 30) {
            Frame(0.05f);
            seconds += 0.05f;
        }
        return seconds;
    }
    int64_t Stock(const ScriptableResource& resource) {
        return Global::resources[Global::FindResourceIndexInGlobalList(resource.name)].amount;
    }

    SilentAudioPlayer effects;
    UIFortune* wheel = nullptr;
};

TEST_F(UIFortuneTest, APaidSpinTakesThePriceOfTheWheelChosenAtThePressAndGrantsItsSector) {
    struct Case {
        const char* button;
        int64_t price;
    };
    // The normal wheel comes last: it is the one chosen at the start, so its button has something
    // to change only after another choice.
    for (const Case& c : {Case{"UIFortune/buttonRare", 30}, Case{"UIFortune/buttonLegendary", 80},
                          Case{"UIFortune/buttonNormal", 10}}) {
        SCOPED_TRACE(c.button);
        SetCoins(100);
        Click(c.button);
        EXPECT_EQ(TextAt("UIFortune/buttonTurn"), std::to_string(c.price));
        // Read before the press, because the spin moves the position from which the end is worked
        // out.
        const int start = wheel->position();
        Click("UIFortune/buttonTurn");
        EXPECT_EQ(Global::GetCoinsAmount(), 100 - c.price);
        EXPECT_TRUE(Shown("UIFortune/panelTurn"));
        EXPECT_FALSE(Interactable("UIFortune/buttonTurn"));
        RunUntilPrize();
        const int end = Fortune::EndPosition(start, wheel->numberOfTurns);
        EXPECT_EQ(wheel->position(), end);
        // Two positions share a sector: an end of 5 gives 5 / 2 = 2, so whatWeWin is 2 * 40 = 80
        // and the prize is entry 2, which on the rare wheel reads 102.
        EXPECT_EQ(wheel->whatWeWin, end / 2 * 40);
        const Reward& won = wheel->Rewards(wheel->type)[end / 2];
        EXPECT_EQ(TextAt("UIFortune/panelWhatBuying/textAmount"),
                  "Amount : " + std::to_string(won.workers ? won.workers : won.item.amount));
        EXPECT_FALSE(Shown("UIFortune/panelTurn"));
        // Ready again 2.5 s after the prize, not before.
        RunSeconds(2.3f);
        EXPECT_FALSE(wheel->canWeTurn);
        RunSeconds(0.3f);
        EXPECT_TRUE(wheel->canWeTurn);
        Click("UIFortune/panelWhatBuying/buttonCloseWhatBuying");
        EXPECT_FALSE(Shown("UIFortune/panelWhatBuying"));
    }
    EXPECT_GT(Stock(stone), 0);
    EXPECT_GT(Stock(wood), 0);
    EXPECT_GT(Global::inhabitantsCurrent, Global::inhabitantsDefault);
}

TEST_F(UIFortuneTest, TheSpinTakesItsStepsAtTheirWaits) {
    Click("UIFortune/buttonTurn");
    const float seconds = RunUntilPrize();
    // Half a second and one second are waits outside the steps; StepWait supplies the rest.
    float expected = 0.5f + 1;
    float speed = wheel->startSpeed;
    // The inner assignment runs first: the new wait becomes speed, is added to expected, and goes
    // into StepWait for the next step.
    for (int i = 0; i < wheel->numberOfTurns; ++i) expected += speed = Fortune::StepWait(i, wheel->numberOfTurns, speed);
    // Frames of 0.05 s: each wait ends on the frame at or after it.
    EXPECT_GE(seconds, expected - 0.06f);
    // A wait can overrun by up to one frame, and the fixed waits count besides the steps: 20 steps
    // would allow 23 * 0.05 = 1.15 s.
    EXPECT_LE(seconds, expected + 0.05f * (wheel->numberOfTurns + 3));
}

TEST_F(UIFortuneTest, TheWheelCannotBeChangedWhileItSpins) {
    SetCoins(10);
    Click("UIFortune/buttonTurn");
    RunSeconds(2);
    for (const char* button : {"UIFortune/buttonRare", "UIFortune/buttonLegendary"}) {
        EXPECT_FALSE(Interactable(button));
        EXPECT_FALSE(canvas().Click(button).ok);
    }
    // Even a change made behind the buttons' back pays the prize of the wheel paid for.
    wheel->type = FortuneType::legendary;
    RunUntilPrize();
    EXPECT_GT(Stock(wood), 0);
    EXPECT_EQ(Stock(stone), 0);
    EXPECT_EQ(Global::inhabitantsCurrent, Global::inhabitantsDefault);
}

TEST_F(UIFortuneTest, AToolPrizeShowsNoPanelGrantsNothingAndTheWheelIsReadyAgain) {
    for (Reward& reward : wheel->rewards) reward = Reward{"", nullptr, {&axe, 3}, 0};
    Click("UIFortune/buttonTurn");
    // RunUntilPrize watches for a panel that does not open here, so a fixed time is used; it has
    // to cover the spin and the delay before the wheel is ready.
    RunSeconds(25);
    EXPECT_FALSE(Shown("UIFortune/panelWhatBuying"));
    EXPECT_EQ(Global::instruments[0].amount, 0);
    EXPECT_TRUE(wheel->canWeTurn);
    EXPECT_FALSE(Shown("UIFortune/panelTurn"));
}

TEST_F(UIFortuneTest, CoinsShortOfThePriceDisableTheSpin) {
    // One coin short of the rare price of 30, but enough for the normal price of 10.
    SetCoins(29);
    Click("UIFortune/buttonRare");
    EXPECT_FALSE(Interactable("UIFortune/buttonTurn"));
    Click("UIFortune/buttonNormal");
    EXPECT_TRUE(Interactable("UIFortune/buttonTurn"));
}

TEST_F(UIFortuneTest, TheAdSpinSetsItsTimerEvenWhenTheVideoIsSkipped) {
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.1f);
    ASSERT_TRUE(Interactable("UIFortune/buttonTurnAd"));
    EXPECT_EQ(TextAt("UIFortune/buttonTurnAd"), "Watch Ad");
    Click("UIFortune/buttonTurnAd");
    // The timer is stored as the text of the moment it ends, and it is set at the press, before
    // the outcome of the video is known. The difference below is counted in seconds: 30 * 60 =
    // 1800, give or take 2.
    const auto until = ParseDateTime(Global::timeLastShowAdsForFortune);
    ASSERT_TRUE(until.has_value());
    const auto minutes = std::chrono::duration_cast<std::chrono::seconds>(*until - Clock::UtcNow()).count();
    EXPECT_NEAR(static_cast<double>(minutes), 30 * 60, 2);
    RunSeconds(1);
    Click("DesktopVideoOverlay/buttonSkip");
    RunSeconds(DesktopVideoService::videoSeconds);
    EXPECT_TRUE(wheel->canWeTurn);  // no spin
    EXPECT_EQ(Global::GetCoinsAmount(), 100);
    EXPECT_FALSE(Interactable("UIFortune/buttonTurnAd"));
    // While the timer runs, the label shows the time left, recognised by its colon, in place of
    // Watch Ad.
    EXPECT_EQ(TextAt("UIFortune/buttonTurnAd").find(':') != std::string::npos, true);
}

TEST_F(UIFortuneTest, AWatchedVideoSpinsTheNormalWheelForFree) {
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.1f);
    Click("UIFortune/buttonTurnAd");
    RunSeconds(DesktopVideoService::videoSeconds + 0.5f);
    EXPECT_FALSE(wheel->canWeTurn);
    RunUntilPrize();
    EXPECT_GT(Stock(wood), 0);
    EXPECT_EQ(Global::GetCoinsAmount(), 100);
}

TEST_F(UIFortuneTest, TheAdSpinWaitsForTheNormalWheelAndTheTimer) {
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.1f);
    // A video is ready by now, so it is the choice of the rare wheel that disables the button.
    Click("UIFortune/buttonRare");
    EXPECT_FALSE(Interactable("UIFortune/buttonTurnAd"));
    Click("UIFortune/buttonNormal");
    // 245 s is 4 minutes and 5 seconds, and the label shows the seconds without a leading zero.
    Global::timeLastShowAdsForFortune = FormatDateTime(Clock::UtcNow() + std::chrono::seconds(245));
    Frame();
    EXPECT_EQ(TextAt("UIFortune/buttonTurnAd"), "4:5");
    EXPECT_FALSE(Interactable("UIFortune/buttonTurnAd"));
}

TEST_F(UIFortuneTest, TheOpenButtonAppearsOnceTheStoryHasIntroducedTheWheel) {
    ScriptableQuest quest;
    quest.name = "Timber!";
    // The quest is in the list but not yet completed, which is not enough to show the button. The
    // wheel's openedByQuest points at the same quest object.
    Global::quests.push_back(Quest{"Timber!", true, 0, false, &quest});
    wheel->openedByQuest = &quest;
    Frame();
    EXPECT_FALSE(Shown("UIFortune/buttonOpen"));
    Global::quests.back().completed = true;
    Frame();
    EXPECT_TRUE(Shown("UIFortune/buttonOpen"));
    Click("UIFortune/buttonClose");
    EXPECT_FALSE(Shown("UIFortune/panel"));
    Click("UIFortune/buttonOpen");
    EXPECT_TRUE(Shown("UIFortune/panel"));
}

}  // namespace
