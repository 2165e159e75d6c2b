// A gain is felt: "+150 Dollars" shows, goes to its counter, and the counter counts up to the
// new figure; an achievement gets its banner.
#include "ui/UIRewardFeedback.h"

#include <gtest/gtest.h>

#include <string>

#include "economy/Ledger.h"
#include "economy/ResourceTracking.h"
#include "quests/QuestEngine.h"
#include "rewards/RewardFeedback.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameScreensScene.h"
#include "ui/DialogQueue.h"

namespace {

using Counter = UIRewardFeedback::Counter;

// One story quest paying 150 dollars and 40 wood once the Mill stands, an achievement for 30
// wood, and the game's screens.
class RewardFeedbackTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        content.Coins();
        dollars = &content.Dollars();
        dollars->nameEng = "Dollars";
        wood = &content.Resource("Wood");
        wood->nameEng = "Wood";
        ScriptableBuilding& mill = content.Building("Mill");
        quest = &content.Quest("First");
        quest->buildings = {&mill};
        quest->rewardItems = {{dollars, 150}, {wood, 40}};
        ScriptableQuest& stockpile = content.Quest("Stockpile", QuestType::achievement);
        stockpile.nameEng = "Stockpile";
        stockpile.items = {{wood, 30}};
        content.Install();
        screens = std::make_unique<GameScreensScene>();
        Global::showQuestOnStart = false;
        screens->quests->CheckQuests();
        Global::buildings[0].level = 1;
        screens->Frame();
    }
    void TearDown() override {
        screens.reset();
        StateTest::TearDown();
    }
    // The dollars the top bar shows, before the bank's capacity.
    int64_t DollarsShown() {
        const std::string text = screens->TextAt("UIMenu/textDollars");
        return std::stoll(text.substr(0, text.find('/')));
    }
    void Wait(float seconds) {
        for (float t = 0; t < seconds; t += 1.0f / 60) screens->Frame();
    }

    ContentFixture content;
    ScriptableResource *dollars = nullptr, *wood = nullptr;
    ScriptableQuest* quest = nullptr;
    std::unique_ptr<GameScreensScene> screens;
};

constexpr float kFlight = UIRewardFeedback::riseSeconds + UIRewardFeedback::flySeconds;
constexpr float kWhole = kFlight + UIRewardFeedback::countSeconds;

// Both places a player claims from pay through the quest rule, so both are felt.
TEST_F(RewardFeedbackTest, AClaimedQuestShowsItsGainAndTheCounterCountsUpToTheNewFigure) {
    const std::vector<std::vector<std::string>> claims = {
        {"UIQuestTracker/buttonClaim"},
        {"UIQuestTracker/buttonOpen", "UIQuests/buttonGetReward"},
    };
    for (const auto& presses : claims) {
        TearDown();
        SetUp();
        SCOPED_TRACE(presses.back());
        ASSERT_EQ(DollarsShown(), 0);
        for (const std::string& press : presses) screens->Click(press);
        ASSERT_EQ(Global::GetDollarsAmount(), 150) << "paid at once";
        EXPECT_EQ(screens->TextAt("UIRewardFeedback/gains/0/text"), "+150 Dollars");
        EXPECT_EQ(screens->TextAt("UIRewardFeedback/gains/1/text"), "+40 Wood");
        EXPECT_EQ(DollarsShown(), 0) << "the counter waits for the gain to arrive";

        Wait(kFlight + UIRewardFeedback::countSeconds / 2);
        EXPECT_GT(DollarsShown(), 0) << "counting up";
        EXPECT_LT(DollarsShown(), 150);

        Wait(UIRewardFeedback::countSeconds);
        EXPECT_EQ(DollarsShown(), 150);
        EXPECT_EQ(screens->At("UIRewardFeedback/gains")->childCount(), 0u) << "every label is gone";
    }
}

// What the counters wait for: only gains they show, and only until they have arrived.
TEST_F(RewardFeedbackTest, ACounterWaitsOnlyForTheGainsItShows) {
    ResourceTracking::Track(Global::resources[Global::FindResourceIndexInGlobalList("Wood")]);
    RewardFeedback::Show(*wood, Global::AddResource({wood, 20}));
    RewardFeedback::Show(*wood, 5, false);  // the shop's stock: no counter shows it
    RewardFeedback::Show(*dollars, 0);       // nothing gained, nothing shown
    screens->Frame();
    EXPECT_EQ(UIRewardFeedback::Pending(Counter::followed, "Wood"), 20);
    EXPECT_EQ(UIRewardFeedback::Pending(Counter::dollars), 0);
    EXPECT_EQ(screens->At("UIRewardFeedback/gains")->childCount(), 2u);

    // Loads of the same goods arriving while the first still rises add up on its label.
    RewardFeedback::Show(*wood, Global::AddResource({wood, 7}));
    screens->Frame();
    EXPECT_EQ(screens->TextAt("UIRewardFeedback/gains/0/text"), "+27 Wood");
    EXPECT_EQ(UIRewardFeedback::Pending(Counter::followed, "Wood"), 27);

    Wait(kWhole);
    EXPECT_EQ(UIRewardFeedback::Pending(Counter::followed, "Wood"), 0);
    EXPECT_EQ(screens->At("UIRewardFeedback/gains")->childCount(), 0u);
}

// Goods reaching a storage by themselves do not rise over a dialog the player is reading: their
// counter takes them at once. A payment is felt even so, and arrivals show again over the map.
TEST_F(RewardFeedbackTest, GoodsArrivingWhileADialogIsOpenGoStraightToTheirCounter) {
    Engine::ActiveScene()->Add<DialogQueue>();
    quest->chapterEndTitleEng = "Chapter 1 complete";
    screens->chapterEnd->Show(*quest);
    screens->Frame();
    ASSERT_TRUE(DialogQueue::AnyOpen());
    const Widget& gains = *screens->At("UIRewardFeedback/gains");

    RewardFeedback::Arrived(*dollars, Global::AddResource({dollars, 30}));
    screens->Frame();
    EXPECT_EQ(gains.childCount(), 0u);
    EXPECT_EQ(DollarsShown(), 30) << "counted at once";
    RewardFeedback::Show(*dollars, Global::AddResource({dollars, 20}));
    screens->Frame();
    EXPECT_EQ(gains.childCount(), 1u);

    screens->Click("UIChapterEnd/panel/buttonContinue");
    Wait(kWhole);
    ASSERT_FALSE(DialogQueue::AnyOpen());
    RewardFeedback::Arrived(*dollars, Global::AddResource({dollars, 5}));
    screens->Frame();
    EXPECT_EQ(gains.childCount(), 1u);
}

TEST_F(RewardFeedbackTest, AnAchievementCompletingHasItsBannerForAWhile) {
    EXPECT_FALSE(screens->Shown("UIRewardFeedback/banner"));
    Global::AddResource({wood, 30});
    screens->Frame();
    EXPECT_TRUE(screens->Shown("UIRewardFeedback/banner"));
    EXPECT_EQ(screens->TextAt("UIRewardFeedback/textBanner"), "Achievement: Stockpile");

    Global::AddResource({wood, 10});  // met already: told once
    Wait(UIRewardFeedback::bannerSeconds + 1);
    EXPECT_FALSE(screens->Shown("UIRewardFeedback/banner"));
}

}  // namespace
