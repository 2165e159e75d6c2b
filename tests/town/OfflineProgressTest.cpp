/*
 * Checks what the town gains from time spent away from the game. A return measures the seconds
 * since the last session, caps them by a stored allowance, shrinks that allowance and puts the
 * yields of workers and buildings on the waiting list Global::resourcesIdleTime. Nothing reaches
 * the stock until Global::ApplyIdleTime closes the panel, which also takes the pending seconds off
 * constructions and researches. State lives in Global and the preference store, so a case has to
 * start from a reset town, set its allowance and workers, return, and then close, in that order.
 */
#include "town/OfflineProgress.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Random.h"
#include "platform/store/PreferenceStore.h"
#include "state/DateTimeText.h"
#include "state/Global.h"
#include "state/StoreOpening.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/InfoMessageScene.h"

namespace {

using std::chrono::seconds;

// A fixed noon, so that no result depends on the day the tests run; times away are counted back
// from it.
const Clock::TimePoint kNow =
    std::chrono::sys_days{std::chrono::year{2026} / 3 / 14} + std::chrono::hours{12};

// A town with hunters' meat, water, a quarry mining wood, a saloon earning dollars, a house and
// a research; nothing is built or staffed until a test says so.
class OfflineProgressTest : public StateTest {
public:  // the case tables reach in through a reference to the fixture
    // Stays the first member: the references below are initialised from it, and members are
    // initialised in the order of declaration.
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& meat = content.Resource("Meat");
    ScriptableResource& water = content.Resource("Water", StorageType::waterTower);
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResource& stone = content.Resource("Stone");
    ScriptableBuilding& quarry = content.Building("Quarry");
    ScriptableBuilding& saloon = content.Building("Saloon");
    ScriptableBuilding& house = content.Building("House");
    ScriptableResearch& saws = content.Research("Saws");
    ScriptableResearch& maps = content.Research("Maps");
    ScriptablePeople& foreman = content.Hero("Foreman");

    // The numbers are chosen for easy sums. A quarry cycle lasts 10 s and gives 2 wood per miner,
    // so 3 miners make 60 wood in 100 s. The chance of 100 lets wood win whatever the random draw
    // is, which keeps tests without a seed exact.
    void SetUp() override {
        StateTest::SetUp();
        Global::CloseStore();  // a fresh in-memory store
        meat.miningMethod = MiningMethod::hunters;
        water.miningMethod = MiningMethod::water;
        quarry.buildingType = BuildingsType::mining;
        quarry.sprite = content.Picture("buildings/quarry.png");
        quarry.miningRate = {10, 1};
        quarry.internalStorage = {1000, 1};
        quarry.minedResources = {{&wood, 100, 2}};
        saloon.miningRate = {10, 1};
        // Half a dollar per inhabitant and cycle, with the fraction dropped: 7 inhabitants give
        // 3.5, which counts as 3.
        saloon.dollarsBonus = {0.5f, 1};
        saloon.dollarsItem = &dollars;
        house.sprite = content.Picture("buildings/house.png");
        saws.sprite = content.Picture("researches/saws.png");
        // Takes a fifth off the cycle of the building the hero is placed in, so the quarry's 10 s
        // become 8 s.
        foreman.bonuses = {{HeroBonusType::miningSpeed, 0.2f}};
        content.Install();
    }
    // The system time has to come back here because one test sets the clock by hand, and that
    // setting would outlast it.
    void TearDown() override {
        Global::CloseStore();
        Clock::UseSystemTime();
        StateTest::TearDown();
    }

    // Gives a case inside a loop its own town, as SetUp runs once per test and not per case. It
    // resets game state and store but leaves the content definitions alone, so a case that alters
    // a definition needs it restored separately.
    void FreshTown() {
        Global::Reset();
        Global::CreateNullLists();
        Global::CloseStore();
    }
    // Writes the store and not Global::availableIdleAwaySeconds; the return loads the value from
    // there.
    void SetAllowance(float allowance) { Global::Preferences().SetFloat("AvailableIdleAwayTime", allowance); }
    // Keeps "never saved" apart from a stored number, which a plain GetFloat could not do.
    std::optional<float> StoredAllowance() {
        if (!Global::Preferences().HasKey("AvailableIdleAwayTime")) return std::nullopt;
        return Global::Preferences().GetFloat("AvailableIdleAwayTime");
    }
    // Takes a double so that fractions such as 600.75 s can be tried. A negative value puts the
    // last session after kNow, which is how a clock set back is played.
    Global::IdleReturn Return(double secondsAway) {
        auto away = std::chrono::duration_cast<Clock::TimePoint::duration>(
            std::chrono::duration<double>(secondsAway));
        return Global::ReturnFromAbsence(kNow - away, kNow);
    }

    // Looks the entry up by name on each call, so cases need not carry a reference across
    // FreshTown. The index is used unchecked: the building must be part of the installed content.
    Buildings& Building(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    Research& Entry(const ScriptableResearch& research) {
        return Global::researches[Global::FindResearchIndexInGlobalList(research.name)];
    }
    // What the player already owns, as opposed to Waiting, which is granted on closing.
    int64_t Stock(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)].amount;
    }
    // The waiting amount of an item, 0 when it is not listed.
    int64_t Waiting(const ScriptableItem& item) {
        // Items are matched by address, not by name, so the list must point at the very objects of
        // the content fixture.
        for (const ScriptableItemAndAmount& entry : Global::resourcesIdleTime)
            if (entry.item == &item) return entry.amount;
        return 0;
    }
    // Keeps the order of the list, which the merge test compares.
    std::vector<std::string> WaitingNames() {
        std::vector<std::string> names;
        for (const ScriptableItemAndAmount& entry : Global::resourcesIdleTime)
            names.push_back(entry.item->name);
        return names;
    }
    // Sets the level as well, since a building at level 0 yields nothing however many miners it
    // has.
    void StaffQuarry(int32_t miners) {
        Building(quarry).level = 1;
        Building(quarry).workersMining = miners;
    }
};

// A last session 3600 s in the future gives 0 and not -3600; a negative span would otherwise
// lengthen countdowns and the allowance.
TEST(SecondsAwayTest, AClockSetBackCountsAsNoTimeAway) {
    EXPECT_DOUBLE_EQ(Global::SecondsAway(kNow - seconds{90}, kNow), 90);
    EXPECT_DOUBLE_EQ(Global::SecondsAway(kNow + seconds{3600}, kNow), 0);
}

// The time away is cut to the stored allowance, the whole seconds used are taken off it, and the
// rest is raised to at least 7200. With 9000 stored, 600.75 s away leaves 8400. With 86,400
// stored, 30 h (108,000 s) is cut to 86,400, which leaves 0 and so 7200. The panel needs more than
// 10 s.
TEST_F(OfflineProgressTest, TheReturnCapsTheTimeAwayAndShrinksTheAllowance) {
    struct Case {
        const char* what;
        std::optional<float> allowance;  // stored before the return; nullopt: never saved
        double away;
        bool showPanel;
        float available;
        std::optional<float> allowanceAfter;  // stored after; nullopt: not written
    };
    const std::vector<Case> cases = {
        {"first return after the first save", std::nullopt, 3600, false, 0, 7200},
        {"10 s away", 7200, 10, false, 10, std::nullopt},
        {"11 s away", 7200, 11, true, 11, std::nullopt},
        {"10 min away", 9000, 600, true, 600, 8400},
        {"fractions of a second are kept but not taken off", 9000, 600.75, true, 600.75f, 8400},
        {"3 h away with 10,000", 10000, 3 * 3600, true, 10000, 7200},
        {"30 h away with 86,400", 86400, 30 * 3600, true, 86400, 7200},
        {"an allowance below the minimum is raised to it", 3000, 3600, true, 3000, 7200},
        {"clock set back an hour", 8000, -3600, false, 0, 8000},
        {"clock set back a year at the maximum", 86400, -365.0 * 86400, false, 0, 86400},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FreshTown();
        // Without an allowance the key stays absent, which is the state of a first return.
        if (c.allowance) SetAllowance(*c.allowance);
        Global::IdleReturn result = Return(c.away);
        EXPECT_EQ(result.showPanel, c.showPanel);
        EXPECT_FLOAT_EQ(result.availableSeconds, c.available);
        std::optional<float> stored = StoredAllowance();
        // A case that expects no change falls back to the value stored before the return.
        EXPECT_EQ(stored, c.allowanceAfter ? c.allowanceAfter : c.allowance);
        // The value in memory must agree with the stored one, or a later boost would start from a
        // stale number.
        EXPECT_FLOAT_EQ(Global::availableIdleAwaySeconds, stored.value_or(0));
    }
}

// The setting stops the panel and the collecting, but the 600 s still come off the 9000, leaving
// 8400.
TEST_F(OfflineProgressTest, WithIdleAwayOffOnlyTheAllowanceChanges) {
    SetAllowance(9000);
    Global::workersHunters = 2;
    Global::showIdleAway = false;
    Global::IdleReturn result = Return(600);
    EXPECT_FALSE(result.showPanel);
    EXPECT_TRUE(Global::resourcesIdleTime.empty());
    EXPECT_EQ(StoredAllowance(), 8400);
}

// Exactly 10 s is still too short. Closing afterwards must find no pending seconds either, so the
// house keeps its full 100 s.
TEST_F(OfflineProgressTest, TenSecondsOrLessCollectsNothingAndAdvancesNothing) {
    SetAllowance(7200);
    Global::workersHunters = 2;
    Building(house).time = 100;
    Building(house).buildComplete = true;
    EXPECT_FALSE(Return(10).showPanel);
    Global::ApplyIdleTime();
    EXPECT_TRUE(Global::resourcesIdleTime.empty());
    EXPECT_FLOAT_EQ(Building(house).time, 100);
    EXPECT_EQ(Stock(meat), 0);
}

TEST_F(OfflineProgressTest, HuntersAndWaterWorkersYieldPerTenSecondPeriod) {
    struct Case {
        float seconds;
        int32_t hunters, waterWorkers;
        float amountBoost;
        int64_t meat, water;
    };
    for (Case c : {Case{30, 2, 0, 1, 6, 0}, Case{100, 0, 3, 1.5f, 0, 45}, Case{35, 1, 1, 1, 3, 3},
                   Case{10, 5, 5, 1, 0, 0}}) {
        SCOPED_TRACE(c.seconds);
        FreshTown();
        Global::workersHunters = c.hunters;
        Global::workersWater = c.waterWorkers;
        Global::amountBoost = c.amountBoost;
        Global::AddResourcesByWorkersOnIdleTime(c.seconds);
        EXPECT_EQ(Waiting(meat), c.meat);
        EXPECT_EQ(Waiting(water), c.water);
    }
}

// Three periods with two hunters make 6 meat, which waits on the list while the panel is open.
TEST_F(OfflineProgressTest, ThirtySecondsWithTwoHuntersGrantsSixOnClose) {
    SetAllowance(7200);
    Global::workersHunters = 2;
    ASSERT_TRUE(Return(30).showPanel);
    EXPECT_EQ(Stock(meat), 0);  // granted only when the panel closes
    Global::ApplyIdleTime();
    EXPECT_EQ(Stock(meat), 6);
}

// The countdown still running is taken off first, then the rest is divided into whole cycles. With
// 3 miners at 2 wood, 100 s give 10 cycles and 60 wood. The manager's 8 s cycle fits 12 times, for
// 72. A countdown of 4 s leaves 96 s, so 9 cycles and 54.
TEST_F(OfflineProgressTest, BuildingsMineAndEarnForWholeCycles) {
    struct Case {
        const char* what;
        // A function and not ready values, because the state it sets would be wiped by the
        // FreshTown that precedes it.
        std::function<void(OfflineProgressTest&)> town;
        float seconds;
        int64_t wood, dollars;
    };
    const std::vector<Case> cases = {
        {"3 miners, 10 s a cycle", [](OfflineProgressTest& t) { t.StaffQuarry(3); }, 100, 60, 0},
        {"a manager shortens the cycle to 8 s",
         [](OfflineProgressTest& t) {
             t.StaffQuarry(3);
             Global::heroes[0].level = 1;
             Global::heroes[0].placeId = "Quarry";
         },
         100, 72, 0},
        {"the running countdown is taken off the time",
         [](OfflineProgressTest& t) {
             t.StaffQuarry(3);
             t.Building(t.quarry).lastTimeResourceMining = 4;
         },
         100, 54, 0},
        {"a full internal store mines nothing",
         [](OfflineProgressTest& t) {
             t.StaffQuarry(3);
             // Equals the quarry's internal storage of 1000, so there is no room left.
             t.Building(t.quarry).resources[0] = 1000;
         },
         100, 0, 0},
        {"no miners, no mining", [](OfflineProgressTest& t) { t.StaffQuarry(0); }, 100, 0, 0},
        {"dollar income: 3 a cycle from 7 inhabitants at 0.5",
         [](OfflineProgressTest& t) {
             t.Building(t.saloon).level = 1;
             Global::inhabitantsCurrent = 7;
         },
         100, 0, 30},
        {"no dollar income for less than one period",
         [](OfflineProgressTest& t) {
             t.saloon.miningRate = {20, 1};
             t.Building(t.saloon).level = 1;
         },
         15, 0, 0},
        {"an unbuilt building yields nothing",
         [](OfflineProgressTest& t) {
             t.StaffQuarry(3);
             t.Building(t.quarry).level = 0;
         },
         100, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // One case stretches this rate to 20 s in the shared definition, which FreshTown does not
        // undo.
        saloon.miningRate = {10, 1};
        FreshTown();
        c.town(*this);
        // Read after the case has set up its town, so the full store is compared with its own
        // 1000.
        int64_t storeBefore = Building(quarry).resources[0];
        Global::AddResourcesByMinningOnIdleTime(c.seconds);
        EXPECT_EQ(Waiting(wood), c.wood);
        EXPECT_EQ(Waiting(dollars), c.dollars);
        EXPECT_EQ(Building(quarry).resources[0], storeBefore)
            << "the yield waits for the player, not in the store";
    }
}

// The countdown drops to 0 once its 4 s have been used up by mining. If a full store cleared it
// too, the building would lose its place in the cycle without having mined anything.
TEST_F(OfflineProgressTest, MiningResetsTheCountdownOnlyWhenItMines) {
    StaffQuarry(3);
    Building(quarry).lastTimeResourceMining = 4;
    Global::AddResourcesByMinningOnIdleTime(100);
    EXPECT_FLOAT_EQ(Building(quarry).lastTimeResourceMining, 0);

    Building(quarry).lastTimeResourceMining = 4;
    Building(quarry).resources[0] = 1000;  // full: mining is skipped, the countdown stays
    Global::AddResourcesByMinningOnIdleTime(100);
    EXPECT_FLOAT_EQ(Building(quarry).lastTimeResourceMining, 4);
}

// Dollar income does not depend on room in the store: 50 s are 5 cycles, and 4 inhabitants at 1
// dollar each make 20, while the wood stays at 0.
TEST_F(OfflineProgressTest, AFullInternalStoreStillEarnsItsDollarIncome) {
    quarry.dollarsBonus = {1, 1};
    quarry.dollarsItem = &dollars;
    StaffQuarry(3);
    Building(quarry).resources[0] = 1000;
    Global::inhabitantsCurrent = 4;
    Global::AddResourcesByMinningOnIdleTime(50);
    EXPECT_EQ(Waiting(wood), 0);
    EXPECT_EQ(Waiting(dollars), 20);
}

// Both chances are 100, so the order in minedResources decides: wood wins all 3 cycles for 3 * 2 =
// 6 and stone never gets a turn.
TEST_F(OfflineProgressTest, AnOfflineCycleYieldsOnlyTheFirstMinedResourceThatBeatsTheDraw) {
    quarry.minedResources = {{&wood, 100, 2}, {&stone, 100, 5}};
    StaffQuarry(1);
    Global::AddResourcesByMinningOnIdleTime(30);
    EXPECT_EQ(Waiting(wood), 6);
    EXPECT_EQ(Waiting(stone), 0);
}

// One draw serves the whole list, so the chances overlap and do not add up. Draws of 0 to 29 give
// wood, 30 to 59 give stone and higher ones give nothing. Stone thus comes up in 30 draws of 100,
// although its chance says 60.
TEST_F(OfflineProgressTest, EachCycleYieldsTheFirstMinedResourceWhoseChanceBeatsItsDraw) {
    quarry.minedResources = {{&wood, 30, 1}, {&stone, 60, 1}};  // a draw of 10 gives wood only
    for (uint32_t seed : {1u, 7u, 42u}) {
        SCOPED_TRACE(seed);
        FreshTown();
        StaffQuarry(1);
        Random::Seed(seed);
        int64_t expectedWood = 0, expectedStone = 0;
        for (int cycle = 0; cycle < 50; ++cycle) {
            int draw = Random::Range(0, 100);
            if (draw < 30)
                ++expectedWood;
            else if (draw < 60)
                ++expectedStone;
        }
        // Seeding again replays the draws counted above. The counts match only as long as the
        // mining takes one draw per cycle, in the same range; an extra draw in the code under test
        // would shift the sequence.
        Random::Seed(seed);
        Global::AddResourcesByMinningOnIdleTime(500);  // 50 cycles of 10 s
        EXPECT_EQ(Waiting(wood), expectedWood);
        EXPECT_EQ(Waiting(stone), expectedStone);
    }
}

// Hunters bring 10 meat in 10 periods and the quarry 20 more from 2 miners, in one entry that
// keeps its first place. The saloon adds 2 inhabitants * 0.5 = 1 dollar a cycle, so 10. Workers
// are collected before buildings; swapping the two calls would change the order of the list.
TEST_F(OfflineProgressTest, EntriesOfTheSameItemAreMergedInCollectionOrder) {
    quarry.minedResources = {{&meat, 100, 1}};
    StaffQuarry(2);
    Building(saloon).level = 1;
    Global::inhabitantsCurrent = 2;
    Global::workersHunters = 1;
    Global::workersWater = 1;
    Global::AddResourcesByWorkersOnIdleTime(100);
    Global::AddResourcesByMinningOnIdleTime(100);
    EXPECT_EQ(WaitingNames(), (std::vector<std::string>{"Meat", "Water", "Dollars"}));
    EXPECT_EQ(Waiting(meat), 10 + 20);
    EXPECT_EQ(Waiting(dollars), 10);
}

// The 150 s away cover the quarry's 100 s and leave the house 200 - 150 = 50 s. Only the finished
// building raises its level and sends a notification.
TEST_F(OfflineProgressTest, ClosingCompletesConstructionsTheTimeCoversAndShortensTheOthers) {
    InfoMessageScene scene;
    SetAllowance(7200);
    Buildings& upgrading = Building(quarry);
    upgrading.level = 1;
    upgrading.time = 100;
    // Despite its name, this flag is true while a construction is running and goes false when it
    // is done.
    upgrading.buildComplete = true;
    upgrading.workersBuild = 4;
    // Differs from the 4 builders so that the outcome shows they replace the miner count: 4 at the
    // end, not 5.
    upgrading.workersMining = 1;
    upgrading.adsAmount = 2;
    Building(house).time = 200;
    Building(house).buildComplete = true;
    ASSERT_TRUE(Return(150).showPanel);
    EXPECT_FLOAT_EQ(Building(house).time, 200);  // not before the panel closes
    Global::ApplyIdleTime();

    const Buildings& done = Building(quarry);
    EXPECT_EQ(done.level, 2);
    EXPECT_FLOAT_EQ(done.time, 0);
    EXPECT_FALSE(done.buildComplete);
    EXPECT_EQ(done.workersBuild, 0);
    EXPECT_EQ(done.workersMining, 4);  // a mining building keeps its builders as miners
    EXPECT_EQ(done.adsAmount, 2);
    EXPECT_FLOAT_EQ(Building(house).time, 50);
    EXPECT_EQ(Building(house).level, 0);
    EXPECT_EQ(scene.Message(), "Completed construction of the Quarry");
    ASSERT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::notifications[0], (Notifications{quarry.sprite, "Completed construction of the Quarry",
                                                       NotificationsType::building}));
}

// Researches follow the same rule as constructions: Saws needs 100 s and rises from level 2 to 3,
// Maps keeps 200 - 150 = 50 s and goes on. Finishing frees the workers, and unlike a mining
// building a research has no other use for them.
TEST_F(OfflineProgressTest, ClosingCompletesResearchesTheTimeCoversAndShortensTheOthers) {
    InfoMessageScene scene;
    SetAllowance(7200);
    Entry(saws) = {"Saws", 2, 100, true, 3, &saws};
    Entry(maps) = {"Maps", 0, 200, true, 2, &maps};
    ASSERT_TRUE(Return(150).showPanel);
    Global::ApplyIdleTime();
    EXPECT_EQ(Entry(saws).level, 3);
    EXPECT_FALSE(Entry(saws).researching);
    EXPECT_EQ(Entry(saws).workers, 0);
    EXPECT_FLOAT_EQ(Entry(maps).time, 50);
    EXPECT_TRUE(Entry(maps).researching);
    EXPECT_EQ(scene.Message(), "Completed research Saws");
    ASSERT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::notifications[0],
              (Notifications{saws.sprite, "Completed research Saws", NotificationsType::research}));
}

// Two hunters make 6 meat in 30 s, or 18 with the video. The house goes from 100 to 70 s in both
// cases; tripling the time as well would leave it 10.
TEST_F(OfflineProgressTest, TheVideoTriplesTheYieldAndAdvancesConstructionsOnce) {
    struct Case {
        bool video;
        int64_t meat;
        float houseTimeLeft;
    };
    for (Case c : {Case{false, 6, 70}, Case{true, 18, 70}}) {
        SCOPED_TRACE(c.video);
        FreshTown();
        SetAllowance(7200);
        Global::workersHunters = 2;
        Building(house).time = 100;
        Building(house).buildComplete = true;
        ASSERT_TRUE(Return(30).showPanel);
        // Has to come before the close, while the yield is still waiting.
        if (c.video) Global::GrantIdleTimeWithVideo();
        Global::ApplyIdleTime();
        Global::ApplyIdleTime();  // a second close finds nothing waiting
        // After the close this must give nothing, or the same absence would be paid twice.
        Global::GrantIdleTimeWithVideo();
        EXPECT_EQ(Stock(meat), c.meat);
        EXPECT_FLOAT_EQ(Building(house).time, c.houseTimeLeft);
    }
}

// A second return before the close adds to the list instead of replacing it: 6 meat from 30 s,
// then 12 meat and 6 water from 60 s. The construction needs 80 s, more than either return brings
// alone, so it finishes only if the seconds are summed too.
TEST_F(OfflineProgressTest, ASecondReturnWhileThePanelIsOpenAddsToTheWaitingYield) {
    SetAllowance(9000);
    Global::workersHunters = 2;
    Building(house).time = 80;
    Building(house).buildComplete = true;
    ASSERT_TRUE(Return(30).showPanel);  // the panel opens with 6 meat
    Global::workersWater = 1;
    Global::IdleReturn second = Return(60);  // paused and resumed before it was closed
    ASSERT_TRUE(second.showPanel);
    // The first figure covers this return alone, the second everything waiting since the last
    // close.
    EXPECT_FLOAT_EQ(second.availableSeconds, 60);
    EXPECT_FLOAT_EQ(second.pendingSeconds, 90);
    EXPECT_EQ(WaitingNames(), (std::vector<std::string>{"Meat", "Water"}));
    EXPECT_EQ(Waiting(meat), 6 + 12);
    EXPECT_EQ(Waiting(water), 6);

    Global::ApplyIdleTime();
    EXPECT_EQ(Stock(meat), 18);
    EXPECT_EQ(Stock(water), 6);
    EXPECT_EQ(Building(house).level, 1);  // 30 + 60 s cover the 80 s left
    EXPECT_FLOAT_EQ(Global::idleSecondsPending, 0);

    ASSERT_TRUE(Return(20).showPanel);  // after closing, a new return starts a new list
    EXPECT_EQ(Waiting(meat), 4);
}

// A boost is added to the value in memory, held to 86,400 and written to the store at once: 86,000
// + 3600 would be 89,600 and becomes 86,400. Taking 100 off the minimum leaves 7200.
TEST_F(OfflineProgressTest, IdleTimeBoostsRaiseTheAllowanceUpToTheMaximum) {
    struct Case {
        float allowance;
        int32_t addSeconds;
        float after;
    };
    for (Case c : {Case{7200, 3600, 10800}, Case{86000, 3600, 86400}, Case{86400, 3600, 86400},
                   Case{7200, -100, 7200}}) {
        SCOPED_TRACE(c.addSeconds);
        FreshTown();
        // Set directly, with nothing in the store, so the stored value checked below can come only
        // from the boost.
        Global::availableIdleAwaySeconds = c.allowance;
        Global::AddIdleAwaySeconds(c.addSeconds);
        EXPECT_FLOAT_EQ(Global::availableIdleAwaySeconds, c.after);
        EXPECT_EQ(StoredAllowance(), c.after);
    }
}

// Two boosts would reach 107,200 and stop at 86,400. Of the 108,000 s away 86,400 count, which is
// 8640 periods for one hunter, and the emptied allowance rises back to 7200.
TEST_F(OfflineProgressTest, ThirtyHoursAfterBoostsToTheMaximumGrantsADayAndDropsToTheMinimum) {
    Global::workersHunters = 1;
    Global::availableIdleAwaySeconds = 7200;
    Global::AddIdleAwaySeconds(50000);
    Global::AddIdleAwaySeconds(50000);
    ASSERT_EQ(StoredAllowance(), 86400);
    Global::IdleReturn result = Return(30 * 3600);
    EXPECT_FLOAT_EQ(result.availableSeconds, 86400);
    EXPECT_EQ(Waiting(meat), 8640);
    EXPECT_EQ(StoredAllowance(), 7200);
}

// Uses the form without arguments, which takes the last session from the store and the present
// from the clock, hence the manual time.
TEST_F(OfflineProgressTest, TheReturnReadsTheLastSessionFromTheStore) {
    Clock::SetManual(kNow);
    Global::workersHunters = 1;
    SetAllowance(10000);
    EXPECT_FALSE(Global::ReturnFromAbsence().showPanel);  // never saved: nothing at all
    EXPECT_EQ(StoredAllowance(), 10000);

    // Text that is not a date is treated like a missing one: no panel, and the allowance stays at
    // 10,000.
    Global::Preferences().SetString("LastSession", "yesterday");
    EXPECT_FALSE(Global::ReturnFromAbsence().showPanel);
    EXPECT_EQ(StoredAllowance(), 10000);

    // Written in the format the return parses. One hour leaves 10,000 - 3600 = 6400, which is
    // raised to 7200.
    Global::Preferences().SetString("LastSession", FormatDateTime(kNow - std::chrono::hours{1}));
    Global::IdleReturn result = Global::ReturnFromAbsence();
    EXPECT_TRUE(result.showPanel);
    EXPECT_FLOAT_EQ(result.availableSeconds, 3600);
    EXPECT_EQ(StoredAllowance(), 7200);
}

}  // namespace
