// All queued input is handled before any screen refreshes, so a button's `interactable` can be a
// frame old: each rule that pays or changes a level must check its own conditions when it acts.
// Every case leaves exactly enough for one action and presses twice.
#include <gtest/gtest.h>

#include <functional>

#include "buildings/Construction.h"
#include "economy/Ledger.h"
#include "economy/Trade.h"
#include "heroes/Heroes.h"
#include "research/Research.h"
#include "rewards/Boosts.h"
#include "rewards/ShopPurchases.h"
#include "state/Global.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/InfoMessageScene.h"

namespace {

// Holds one record of each kind the cases act on, with prices and limits small enough to follow by
// hand. The members are public because the lambdas in the case table reach them from outside the
// class. content must stay the first member: members are initialised in the order they are
// declared, and the references after it are taken from it.
class TwoPressesInOneFrameTest : public StateTest {
public:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableBuilding& hut = content.Building("Hut");
    ScriptableResearch& saws = content.Research("Saws");
    ScriptablePeople& scout = content.Hero("Scout");
    ScriptableBoost& haste = content.Boost("Haste");

    void SetUp() override {
        StateTest::SetUp();
        hut.maxLevel = 1;
        hut.buildTime = {60, 1};
        hut.workersNeed = {2, 0};
        hut.coins = {10, 0};
        hut.canBuildForCoins = true;
        hut.ingredients = {{30, 1, 0, 9, &wood}};
        saws.maxLevel = 1;
        saws.dollars = {100, 1};
        saws.workersNeed = {2, 0};
        saws.researchTime = {100, 1};
        saws.coins = {5, 0};
        scout.needParts = {10, 10};
        haste.shopPrice = 7;
        haste.addSeconds = 60;
        wood.tradable = true;
        wood.sellPrice = 1;
        content.Install();
    }

    // Looks the record up by name on each call. The case loop rebuilds the global lists, so a
    // reference kept from one case might not be valid in the next.
    Resource& Stored(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)];
    }
    Buildings& Hut() { return Global::buildings[Global::FindBuildingIndexInGlobalList(hut.name)]; }
    Research& Saws() { return Global::researches[Global::FindResearchIndexInGlobalList(saws.name)]; }
    People& Scout() { return Global::heroes[Global::FindHeroIndexInGlobalList(scout.name)]; }
};

// One row of the table: set the stock, press, check. Each step receives the fixture as an
// argument, so the lambdas need no captures.
struct Case {
    const char* action;
    std::function<void(TwoPressesInOneFrameTest&)> enoughForOne;
    std::function<void(TwoPressesInOneFrameTest&)> press;
    // What one press leaves; two presses must leave the same.
    std::function<void(TwoPressesInOneFrameTest&)> expectOnce;
};

TEST_F(TwoPressesInOneFrameTest, TheSecondPressIsRefusedAndChangesNothing) {
    using T = TwoPressesInOneFrameTest;
    const Case cases[] = {
        {"build", [](T& t) { t.Stored(t.wood).amount = 45; },
         [](T& t) { StartConstruction(t.hut); },
         [](T& t) {
             // 45 - 30 = 15, which can't pay for a second build; workersBuild would be 4 if the
             // workers were added twice.
             EXPECT_EQ(t.Stored(t.wood).amount, 15);
             EXPECT_EQ(t.Hut().workersBuild, 2);
         }},
        {"build at the top level", [](T& t) {
             t.Stored(t.wood).amount = 100;
             // Level 1 is already the hut's maxLevel, and 100 wood would pay for a build, so the
             // level has to refuse even the first press.
             t.Hut().level = 1;
         },
         [](T& t) { StartConstruction(t.hut); },
         [](T& t) {
             EXPECT_EQ(t.Stored(t.wood).amount, 100);
             EXPECT_FALSE(t.Hut().buildComplete);
         }},
        {"coin completion", [](T& t) { t.Stored(t.coins).amount = 15; },
         [](T& t) { CompleteConstructionForCoins(t.hut); },
         [](T& t) {
             // 15 - 10 = 5 coins, and the hut is now at its top level, so both the price and the
             // level rule out another completion.
             EXPECT_EQ(t.Stored(t.coins).amount, 5);
             EXPECT_EQ(t.Hut().level, 1);
         }},
        {"research start", [](T& t) { t.Stored(t.dollars).amount = 150; },
         [](T& t) { Global::StartResearch(t.saws); },
         [](T& t) {
             // 150 - 100 = 50 dollars, half of what a second start would cost.
             EXPECT_EQ(t.Stored(t.dollars).amount, 50);
             EXPECT_EQ(t.Saws().workers, 2);
         }},
        {"research for coins", [](T& t) { t.Stored(t.coins).amount = 8; },
         [](T& t) { Global::BuyResearchForCoins(t.saws); },
         [](T& t) { EXPECT_EQ(t.Stored(t.coins).amount, 3); }},
        {"hero upgrade", [](T& t) { t.Scout().parts = 15; },
         [](T& t) { UpgradeHero(t.scout.name); },
         [](T& t) {
             // 15 - 10 = 5 parts, short of the 10 that the next level needs as well.
             EXPECT_EQ(t.Scout().parts, 5);
             EXPECT_EQ(t.Scout().level, 1);
         }},
        {"boost purchase", [](T& t) { t.Stored(t.coins).amount = 10; },
         [](T& t) { Global::BuyBoost(t.haste); },
         [](T& t) {
             // 10 - 7 = 3 coins, less than the price of another boost.
             EXPECT_EQ(t.Stored(t.coins).amount, 3);
             EXPECT_EQ(Global::BoostsHeld(t.haste), 1);
         }},
        {"boost use", [](T& t) { Global::boosts[t.haste.name] = 1; },
         [](T& t) { Global::UseBoost(t.haste); },
         [](T& t) {
             EXPECT_EQ(Global::BoostsHeld(t.haste), 0);
             // One use adds 60 seconds; a second use without a boost in stock would make it 120.
             EXPECT_FLOAT_EQ(Global::boostsActive[t.haste.name], 60);
         }},
        {"trade", [](T& t) {
             t.Stored(t.wood).amount = 100;
             // Leaves room for 60 dollars below the limit. Selling half of 100 wood at 1 each
             // brings in 50 and leaves room for 10. Half of the remaining 50 would bring 25, which
             // no longer fits, so the second sale must leave the wood at 50.
             t.Stored(t.dollars).amount = Global::dollarsMaxDefault - 60;
         },
         [](T& t) { Trade::Sell(t.wood, 0.5f); },
         [](T& t) {
             EXPECT_EQ(t.Stored(t.wood).amount, 50);
             EXPECT_EQ(Global::GetDollarsAmount(), Global::dollarsMaxDefault - 10);
         }},
        {"shop inhabitants", [](T& t) { t.Stored(t.coins).amount = 12; },
         [](T&) { Global::BuyInhabitantsForCoins(3, 10); },
         [](T& t) {
             EXPECT_EQ(t.Stored(t.coins).amount, 2);
             // 4 at the start plus 3 bought makes 7. The sum is checked, so it doesn't matter how
             // the newcomers are split between the two counters.
             EXPECT_EQ(Global::inhabitantsCurrent + Global::inhabitantsStock, 7);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Starts each case from fresh lists, so amounts and levels left by the case before can't
        // pay for or block this one. The starting stock has to be set after this.
        Global::Reset();
        Global::CreateNullLists();
        Global::inhabitantsCurrent = 4;
        Global::inhabitantsMax = 100;
        c.enoughForOne(*this);
        InfoMessageScene scene;
        c.press(*this);
        // Nothing runs between the two calls, just as no screen refreshes between two presses in
        // one frame. They call the rule directly, so no disabled button can hide a missing check.
        c.press(*this);
        c.expectOnce(*this);
    }
}

}  // namespace
