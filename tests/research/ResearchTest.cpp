/*
 * Checks the research rules in Global: when a level can be started or bought with coins, what a
 * start takes, how long the countdown runs and what completion announces. The fixture describes
 * the content, a test may adjust it and then installs it, and FreshTown or Affordable resets the
 * player's state so that table rows do not affect each other. StartResearch or BuyResearchForCoins
 * sets the record in Global going, and UpdateResearches carries it to completion frame by frame.
 * Push messages are caught by a hook and collected in the fixture.
 */
#include "research/Research.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "economy/Ledger.h"
#include "state/Global.h"
#include "state/PlayerHooks.h"
#include "state/Workforce.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/InfoMessageScene.h"

namespace {

// One research, "Saws": 100 dollars, 25 wood and 2 workers a level, 100 s, 5 coins, three
// levels. It may need the research "Tools" and the building "Forge".
class ResearchTest : public StateTest {
public:  // the case tables reach in through a reference to the fixture
    // Must stay the first member: the references below are initialised from it, in order of
    // declaration.
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResearch& saws = content.Research("Saws");
    ScriptableResearch& tools = content.Research("Tools");
    ScriptableBuilding& forge = content.Building("Forge");
    ScriptableBuilding& chapel = content.Building("Chapel");

    std::vector<std::pair<std::string, float>> pushed;

    void SetUp() override {
        StateTest::SetUp();
        saws.sprite = content.Picture("researches/saws.png");
        saws.maxLevel = 3;
        saws.dollars = {100, 1};
        saws.workersNeed = {2, 0};
        saws.researchTime = {100, 1};
        saws.coins = {5, 0};
        // The third number is the first level at which the wood is needed; 0 makes it part of the
        // very first start.
        saws.ingredients = {{25, 1, 0, 3, &wood}};
        // At chapel level 1 this gives a prayer bonus of 0.5, but only once a test raises the
        // chapel.
        chapel.prayBonus = {0.5f, 0};
        RecordPushMessages();
    }
    // Over whatever hooks are installed (an info scene's line stays).
    void RecordPushMessages() {
        // Installing empty hooks hands back the current ones, so one entry can be replaced and the
        // rest put back unchanged.
        PlayerHooks::Hooks hooks = PlayerHooks::Install({});
        hooks.pushMessage = [this](const std::string& text, float seconds) {
            pushed.emplace_back(text, seconds);
        };
        PlayerHooks::Install(std::move(hooks));
    }
    void TearDown() override {
        // The recording hook holds a pointer to this fixture, so it has to go before the fixture
        // does.
        PlayerHooks::Reset();
        StateTest::TearDown();
    }

    // A fresh town from the installed content with enough for one level of Saws.
    void FreshTown() {
        Global::Reset();
        Global::CreateNullLists();
    }
    // The stocks equal the price exactly: 100 dollars, 25 wood and 2 inhabitants. Taking one away
    // from any of them is enough to make a start impossible, which the table rows rely on.
    void Affordable() {
        FreshTown();
        Stored(dollars).amount = 100;
        Stored(wood).amount = 25;
        Global::inhabitantsCurrent = 2;
    }

    // These lookups use the index unchecked, so the item must be installed. Take the reference
    // anew after FreshTown, which sets the lists up again.
    Research& Entry(const ScriptableResearch& research) {
        return Global::researches[Global::FindResearchIndexInGlobalList(research.name)];
    }
    Resource& Stored(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)];
    }
    Resource& Shop(const ScriptableItem& item) {
        return Global::resourcesShop[Global::FindResourceIndexInGlobalListShop(item.name)];
    }
    Buildings& Building(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }

    // Frames of `dt` until the running research completes; -1 when it does not within `limit`.
    int FramesUntilComplete(float dt, int limit = 1000) {
        // A copy of the level and not a reference, so that the rise can be seen. The count
        // returned includes the frame that completes the level.
        int32_t level = Entry(saws).level;
        for (int frame = 1; frame <= limit; ++frame) {
            Global::UpdateResearches(dt);
            if (Entry(saws).level > level) return frame;
        }
        return -1;
    }
};

TEST_F(ResearchTest, StartButtonNeedsEveryConditionAndAnEqualStockIsEnough) {
    struct Case {
        const char* what;
        std::function<void(ResearchTest&)> change;
        bool enabled;
    };
    saws.requiredResearches = {{0, &tools, 1}};
    saws.requiredBuildings = {{1, &forge, 2, 1}};
    // Each row makes one change to a town where everything is met, so a refusal has a single
    // cause. In the mixed row 10 wood from the shop and 15 stored make up the 25 needed.
    const std::vector<Case> cases = {
        {"everything met, stocks exactly equal to the needs", [](ResearchTest&) {}, true},
        {"a dollar short", [](ResearchTest& t) { t.Stored(t.dollars).amount = 99; }, false},
        {"a worker short", [](ResearchTest&) { Global::inhabitantsCurrent = 1; }, false},
        {"a wood short", [](ResearchTest& t) { t.Stored(t.wood).amount = 24; }, false},
        {"shop and stored wood together cover it",
         [](ResearchTest& t) {
             t.Shop(t.wood).amount = 10;
             t.Stored(t.wood).amount = 15;
         },
         true},
        {"required research not reached", [](ResearchTest& t) { t.Entry(t.tools).level = 0; }, false},
        {"required building too low", [](ResearchTest& t) { t.Building(t.forge).level = 0; }, false},
        {"at the top level", [](ResearchTest& t) { t.Entry(t.saws).level = 3; }, false},
        {"a level running",
         [](ResearchTest& t) {
             t.Entry(t.saws).researching = true;
             t.Entry(t.saws).time = 5;
         },
         false},
        {"a level bought and not yet completed", [](ResearchTest& t) { t.Entry(t.saws).researching = true; },
         false},
    };
    content.Install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Affordable();
        // Both requirements are met here, after the reset and before the row's change, so that a
        // row can take them away again.
        Entry(tools).level = 1;
        Building(forge).level = 1;
        c.change(*this);
        EXPECT_EQ(Global::CanStartResearch(saws), c.enabled);
    }
}

TEST_F(ResearchTest, CoinButtonLooksAtCoinsRequirementsAndLevelOnly) {
    struct Case {
        const char* what;
        std::function<void(ResearchTest&)> change;
        bool enabled;
    };
    saws.requiredResearches = {{0, &tools, 1}};
    // A running level blocks a start with dollars but not a purchase with coins, so the last row
    // expects true.
    const std::vector<Case> cases = {
        {"coins enough, nothing else", [](ResearchTest&) {}, true},
        {"a coin short", [](ResearchTest& t) { t.Stored(t.coins).amount = 4; }, false},
        {"required research not reached", [](ResearchTest& t) { t.Entry(t.tools).level = 0; }, false},
        {"at the top level", [](ResearchTest& t) { t.Entry(t.saws).level = 3; }, false},
        {"a level running",
         [](ResearchTest& t) {
             t.Entry(t.saws).researching = true;
             t.Entry(t.saws).time = 50;
         },
         true},
    };
    content.Install();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshTown();  // no dollars, wood or workers
        // Exactly the price of one level, so the row with 4 coins is one short.
        Stored(coins).amount = 5;
        Entry(tools).level = 1;
        c.change(*this);
        EXPECT_EQ(Global::CanBuyResearchForCoins(saws), c.enabled);
    }
}

TEST_F(ResearchTest, RequirementsAreKeyedByCurrentLevelForResearchesAndNextLevelForBuildings) {
    saws.requiredResearches = {{0, &tools, 1}, {1, &tools, 2}};
    saws.requiredBuildings = {{1, &forge, 1, 1}, {2, &forge, 1, 3}};
    content.Install();
    // Asked at current level 1, researches use the entry keyed 1, while buildings use the one
    // keyed 2, the level being worked towards.
    ASSERT_EQ(requiredResearches(saws, 1).size(), 1u);
    EXPECT_EQ(requiredResearches(saws, 1)[0].researachLevel, 2);
    ASSERT_EQ(requiredBuildings(saws, 1).size(), 1u);
    EXPECT_EQ(requiredBuildings(saws, 1)[0].requiredBuildingLevel, 3);
    // Tools 1 and Forge 1 satisfy level 0, but level 1 asks for Tools 2 and Forge 3, so both
    // checks turn false.
    Entry(tools).level = 1;
    Building(forge).level = 1;
    EXPECT_TRUE(CheckRequiredResearches(saws, 0));
    EXPECT_TRUE(CheckRequiredBuildings(saws, 0));
    EXPECT_FALSE(CheckRequiredResearches(saws, 1));
    EXPECT_FALSE(CheckRequiredBuildings(saws, 1));
}

TEST_F(ResearchTest, IngredientsOutsideTheirLevelWindowAreNotNeeded) {
    // The window begins at level 1. At level 0 the list is empty and the check passes with nothing
    // in stock; at level 1 the missing wood makes it fail.
    saws.ingredients = {{25, 1, 1, 3, &wood}};
    content.Install();
    EXPECT_TRUE(ingredientsList(saws, 0).empty());
    EXPECT_TRUE(CheckRequiredIngredients(saws, 0));
    EXPECT_FALSE(CheckRequiredIngredients(saws, 1));
}

TEST_F(ResearchTest, StartPaysShopStockFirstAndHoldsTheWorkers) {
    content.Install();
    Affordable();
    // Of the 25 wood needed the shop stock gives all its 10 and the store the other 15, leaving 40
    // - 15 = 25.
    Shop(wood).amount = 10;
    Stored(wood).amount = 40;
    Global::inhabitantsCurrent = 5;
    Global::StartResearch(saws);
    EXPECT_EQ(Stored(dollars).amount, 0);
    EXPECT_EQ(Shop(wood).amount, 0);
    EXPECT_EQ(Stored(wood).amount, 25);
    EXPECT_TRUE(Entry(saws).researching);
    // A start pays and holds workers, but the level rises only on completion. Until then 5 - 2 = 3
    // workers are free.
    EXPECT_EQ(Entry(saws).level, 0);
    EXPECT_EQ(Entry(saws).workers, 2);
    EXPECT_EQ(Global::WorkersFree(), 3);

    ASSERT_GT(FramesUntilComplete(1), 0);
    EXPECT_EQ(Entry(saws).workers, 0);
    EXPECT_EQ(Global::WorkersFree(), 5);
}

TEST_F(ResearchTest, StartWithAdsDisabledRunsSeventyPercentWhileThePushMessageWaitsTheFullTime) {
    struct Case {
        bool adsDisabled, pushOn;
        float time;
        int frames;
    };
    content.Install();
    // Without ads the countdown is 100 * 0.7 = 70. At 1 s a frame it takes 70 frames to reach 0
    // and one more to complete, hence 71, or 101 for the full time.
    for (Case c : {Case{false, true, 100, 101}, Case{true, true, 70, 71}, Case{true, false, 70, 71}}) {
        SCOPED_TRACE(testing::Message() << "adsDisabled " << c.adsDisabled << " push " << c.pushOn);
        Affordable();
        pushed.clear();
        Global::adsDisabled = c.adsDisabled;
        Global::showPushMessage = c.pushOn;
        Global::StartResearch(saws);
        EXPECT_FLOAT_EQ(Entry(saws).time, c.time);
        if (c.pushOn) {
            ASSERT_EQ(pushed.size(), 1u);
            EXPECT_EQ(pushed[0].first, "Completed research Saws");
            // The message delay is 100 in both rows that send one, even where the countdown itself
            // was cut to 70.
            EXPECT_FLOAT_EQ(pushed[0].second, 100);
        } else {
            EXPECT_TRUE(pushed.empty());
        }
        // The frame that finds the countdown at 0 completes it.
        EXPECT_EQ(FramesUntilComplete(1), c.frames);
    }
}

TEST_F(ResearchTest, PrayerForResearchSpeedRunsTheCountdownFasterByThePrayerBonus) {
    struct Case {
        PreyType prayer;
        int frames;
    };
    // 100 s at 1.5 s a frame reaches -0.5 after 67 frames; the 68th completes.
    content.Install();
    // The buildSpeed row shows that a chapel bonus alone changes nothing: the prayer has to be the
    // one for research.
    for (Case c :
         {Case{PreyType::none, 101}, Case{PreyType::buildSpeed, 101}, Case{PreyType::researchSpeed, 68}}) {
        SCOPED_TRACE(static_cast<int>(c.prayer));
        Affordable();
        Building(chapel).level = 1;
        ASSERT_FLOAT_EQ(Global::PrayBonus(), 0.5f);
        Global::prayType = c.prayer;
        Global::StartResearch(saws);
        EXPECT_EQ(FramesUntilComplete(1), c.frames);
    }
}

TEST_F(ResearchTest, CompletionAnnouncesOnceWithMessageAndNotification) {
    InfoMessageScene scene;
    content.Install();
    Affordable();
    Global::StartResearch(saws);
    // Ten frames of 10 s bring the 100 s to 0 and the eleventh completes. The five frames after it
    // must not announce the level again.
    FramesUntilComplete(10);
    for (int frame = 0; frame < 5; ++frame) Global::UpdateResearches(1);
    EXPECT_EQ(Entry(saws).level, 1);
    EXPECT_FALSE(Entry(saws).researching);
    EXPECT_EQ(scene.Message(), "Completed research Saws");
    ASSERT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::notifications[0],
              (Notifications{saws.sprite, "Completed research Saws", NotificationsType::research}));
}

TEST_F(ResearchTest, CoinPurchaseCompletesExactlyOnce) {
    struct Case {
        const char* what;
        bool running;  // a level was started with dollars first
        int presses;   // coin button presses before the next frame
    };
    saws.researchTime = {100, 2};  // 200 s for the level after this one
    InfoMessageScene scene;
    // The scene is created after SetUp and brings hooks of its own, so the recorder is put on top
    // of them once more.
    RecordPushMessages();
    content.Install();
    for (Case c :
         {Case{"idle", false, 1}, Case{"running", true, 1}, Case{"pressed twice in a frame", false, 2}}) {
        SCOPED_TRACE(c.what);
        Affordable();
        pushed.clear();
        // Enough for two purchases at 5 coins each, so if the second press in the same frame were
        // charged, the stock would fall to 0 instead of 5.
        Stored(coins).amount = 10;
        if (c.running) Global::StartResearch(saws);
        // In the running row the start has already sent a message; dropping it leaves only what
        // the purchase sends.
        pushed.clear();
        for (int press = 0; press < c.presses; ++press) Global::BuyResearchForCoins(saws);
        EXPECT_EQ(Stored(coins).amount, 5);
        ASSERT_EQ(pushed.size(), 1u);
        EXPECT_EQ(pushed[0].first, "Completed research Saws");
        EXPECT_FLOAT_EQ(pushed[0].second, 200);
        // The purchase is completed by a later update and not by the press. Five short frames show
        // that it happens once: one level, one notification, and the workers of a running level
        // let go.
        for (int frame = 0; frame < 5; ++frame) Global::UpdateResearches(0.016f);
        EXPECT_EQ(Entry(saws).level, 1);
        EXPECT_EQ(Entry(saws).workers, 0);
        EXPECT_EQ(scene.Message(), "Completed research Saws");
        EXPECT_EQ(Global::notifications.size(), 1u);
    }
}

}  // namespace
