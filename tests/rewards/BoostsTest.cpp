/*
 * Checks how boosts are bought, used, counted down and saved, mostly by setting the global maps of
 * stock and running time directly and reading them back after a call. Buying only adds to the
 * stock; using takes one from it and either adds seconds to a run or raises the idle-time
 * allowance. CountDownBoosts then turns the runs into the amount and speed factors, and the order
 * of the list passed to it decides which boost sets them.
 */
#include "rewards/Boosts.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "economy/Ledger.h"
#include "platform/store/PreferenceStore.h"
#include "state/BoostState.h"
#include "state/Global.h"
#include "state/SaveStore.h"
#include "state/StoreOpening.h"
#include "tests/support/ContentFixture.h"

namespace {

// Two timed boosts (the later one in the list is stronger) and an idle-time one.
class BoostsTest : public StateTest {
public:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableBoost& breakfast = content.Boost("Hearty Breakfast");
    ScriptableBoost& horseshoe = content.Boost("Lucky Horseshoe");
    ScriptableBoost& watch = content.Boost("Pocket Watch");

    void SetUp() override {
        StateTest::SetUp();
        Global::CloseStore();  // a fresh in-memory store
        breakfast.shopPrice = 10;
        // Bonuses on top of 1: this boost gives factors of 1.5 for both, the horseshoe an amount
        // of 2 and, with no speed set, a speed of 1.
        breakfast.speed = 0.5f;
        breakfast.amount = 0.5f;
        breakfast.addSeconds = 600;
        horseshoe.shopPrice = 20;
        horseshoe.amount = 1;
        horseshoe.addSeconds = 900;
        watch.increaseIdleAwayTime = true;
        watch.addSeconds = 7200;
        content.Install();
    }
    void TearDown() override {
        Global::CloseStore();
        StateTest::TearDown();
    }

    const std::vector<const ScriptableBoost*> order{&breakfast, &horseshoe, &watch};
};

TEST_F(BoostsTest, BuyingTakesThePriceOnlyWhenTheCoinsSuffice) {
    struct Case {
        int64_t coins;
        bool bought;
        int64_t coinsAfter;
        int32_t heldAfter;
    } cases[] = {{25, true, 15, 2}, {10, true, 0, 2}, {9, false, 9, 1}, {0, false, 0, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        // Takes out whatever the last case left, so the purse holds exactly the case's coins. At a
        // price of 10, 10 coins still buy and 9 do not, and a refused purchase changes neither
        // coins nor stock.
        Global::DecreaseCoins(Global::GetCoinsAmount());
        Global::IncreaseCoins(c.coins);
        Global::boosts[breakfast.name] = 1;
        EXPECT_EQ(Global::BuyBoost(breakfast), c.bought);
        EXPECT_EQ(Global::GetCoinsAmount(), c.coinsAfter);
        EXPECT_EQ(Global::BoostsHeld(breakfast), c.heldAfter);
        EXPECT_FALSE(Global::IsBoostRunning(breakfast.name)) << "buying does not start it";
    }
}

TEST_F(BoostsTest, UsingATimedBoostStartsOrLengthensItsRun) {
    struct Case {
        const char* what;
        std::optional<float> before;  // no entry at all when empty
        float after;
    } cases[] = {
        {"never run", std::nullopt, 600},
        {"left at 0 by loading", 0.0f, 600},
        {"run out below 0", -0.01f, 600},
        {"running", 100.5f, 700.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::boostsActive.clear();
        if (c.before) Global::boostsActive[breakfast.name] = *c.before;
        Global::boosts[breakfast.name] = 2;
        Global::UseBoost(breakfast);
        // A run that is over counts as 0, so -0.01 gives 600 and not 599.99; one still going keeps
        // its rest, 100.5 + 600 = 700.5.
        EXPECT_FLOAT_EQ(Global::boostsActive[breakfast.name], c.after);
        EXPECT_EQ(Global::BoostsHeld(breakfast), 1);
    }
}

TEST_F(BoostsTest, WithoutStockUsingChangesNothing) {
    Global::UseBoost(breakfast);
    Global::UseBoost(watch);
    EXPECT_EQ(Global::BoostsHeld(breakfast), 0);
    EXPECT_FALSE(Global::IsBoostRunning(breakfast.name));
    EXPECT_FLOAT_EQ(Global::availableIdleAwaySeconds, 0);
    // Not even the unchanged allowance may be written when there was no stock.
    EXPECT_FALSE(Global::Preferences().HasKey("AvailableIdleAwayTime"));
}

TEST_F(BoostsTest, TheIdleTimeBoostRaisesTheAllowanceUpToItsCeilingAndIsSpentEvenThere) {
    struct Case {
        float allowance;
        float after;
    } cases[] = {{7200, 14400}, {80000, 86400}, {86400, 86400}, {90000, 90000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.allowance);
        // The watch adds 7200 up to 86400: 80000 stops there instead of reaching 87200. An
        // allowance already above that, such as 90000, isn't pulled down.
        Global::availableIdleAwaySeconds = c.allowance;
        Global::boosts[watch.name] = 1;
        Global::UseBoost(watch);
        EXPECT_FLOAT_EQ(Global::availableIdleAwaySeconds, c.after);
        EXPECT_FLOAT_EQ(Global::Preferences().GetFloat("AvailableIdleAwayTime"), c.after);
        EXPECT_EQ(Global::BoostsHeld(watch), 0);
        EXPECT_FALSE(Global::boostsActive.count(watch.name)) << "it has no run";
    }
}

TEST_F(BoostsTest, TheLastRunningBoostOfTheListSetsTheFactorsAndEveryOneCountsDown) {
    struct Case {
        const char* what;
        std::vector<const ScriptableBoost*> order;
        float amount;
        float speed;
    } cases[] = {
        {"horseshoe later", {&breakfast, &horseshoe}, 2, 1},
        {"breakfast later", {&horseshoe, &breakfast}, 1.5f, 1.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both run in both cases; only the list order differs. The later boost replaces the
        // earlier one's factors and doesn't add to them: with the horseshoe last the speed is 1,
        // although the breakfast would give 1.5.
        Global::boostsActive = {{breakfast.name, 100}, {horseshoe.name, 50}};
        Global::CountDownBoosts(c.order, 1);
        EXPECT_FLOAT_EQ(Global::amountBoost, c.amount);
        EXPECT_FLOAT_EQ(Global::speedBoost, c.speed);
        EXPECT_FLOAT_EQ(Global::boostsActive[breakfast.name], 99);
        EXPECT_FLOAT_EQ(Global::boostsActive[horseshoe.name], 49);
    }
}

TEST_F(BoostsTest, ABoostOutsideTheListNeitherCountsDownNorSetsTheFactors) {
    Global::boostsActive = {{horseshoe.name, 50}};
    Global::CountDownBoosts({&breakfast}, 1);
    EXPECT_FLOAT_EQ(Global::boostsActive[horseshoe.name], 50);
    EXPECT_FLOAT_EQ(Global::amountBoost, 1);
}

TEST_F(BoostsTest, ARunEndsOnTheFrameThatTakesItToZeroAndTheFactorsFallBackTheFrameAfter) {
    Global::boostsActive = {{breakfast.name, 1}};
    // The factors are set from the run before its time is taken off: 1 - 0.6 leaves 0.4, then -0.2
    // removes the entry while the boost still counts for that frame, and the third call finds no
    // run.
    Global::CountDownBoosts(order, 0.6f);
    EXPECT_FLOAT_EQ(Global::amountBoost, 1.5f);
    Global::CountDownBoosts(order, 0.6f);
    EXPECT_FLOAT_EQ(Global::amountBoost, 1.5f) << "the last frame still counts";
    EXPECT_FALSE(Global::boostsActive.count(breakfast.name));
    Global::CountDownBoosts(order, 0.6f);
    EXPECT_FLOAT_EQ(Global::amountBoost, 1);
    EXPECT_FLOAT_EQ(Global::speedBoost, 1);
}

TEST_F(BoostsTest, BoostsLoadedAtZeroNeverCountAsRunning) {
    // Loading gives back whole seconds, 30 for 30.7, so one second of countdown ends at 29.
    Global::boostsActive = {{horseshoe.name, 30.7f}};
    ASSERT_TRUE(Global::SaveAllData());
    Global::Reset();
    ASSERT_TRUE(Global::LoadAllData());
    ASSERT_FLOAT_EQ(Global::boostsActive[breakfast.name], 0) << "every boost has an entry after loading";
    // The breakfast stands last, so it would override the horseshoe if an entry at 0 were taken
    // for a run.
    Global::CountDownBoosts({&horseshoe, &breakfast}, 1);
    EXPECT_FLOAT_EQ(Global::amountBoost, 2) << "the breakfast at 0 does not take over";
    EXPECT_FLOAT_EQ(Global::boostsActive[horseshoe.name], 29);
    EXPECT_FLOAT_EQ(Global::boostsActive[breakfast.name], 0);
}

}  // namespace
