/*
 * Checks what a construction costs, what it requires and how it runs and ends, on a small town
 * made in code. The tests first set the definitions, such as ingredients and build times, then
 * call Install, and after that set levels, stocks and countdowns in the Global records the
 * functions under test work on. Definitions therefore give the price and duration for a level,
 * while the records hold the level and progress themselves. The records are global state, so each
 * test begins from the base fixture's SetUp.
 */
#include "buildings/Construction.h"
#include "state/ResearchRequirements.h"

#include <gtest/gtest.h>

#include "state/Global.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/InfoMessageScene.h"

namespace {

// A house that costs wood, with a research and a building it may require.
class ConstructionTest : public StateTest {
protected:
    // Must stay the first member: the references below are initialised from it, and members are
    // built in the order they are declared.
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableBuilding& house = content.Building("House");
    ScriptableBuilding& well = content.Building("Well");
    ScriptableResearch& masonry = content.Research("Masonry");

    void SetUp() override {
        StateTest::SetUp();
        house.maxLevel = 5;
        // The second number multiplies once per level: {60, 1} is 60 at every level, while {10, 2}
        // gives 10 * 2 * 2 = 40 at level 2.
        house.buildTime = {60, 1};
        // The second number is added once per level: 4 builders at level 0, 4 + 2 * 2 = 8 at level
        // 2.
        house.workersNeed = {4, 2};
    }

    // Finds the live record by the definition's name and returns it by reference, so tests can
    // both set and read it. The building has to be in the global list, so call this after Install.
    Buildings& Record(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    Resource& Stored(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)];
    }
    // The shop stock is a list of its own with its own lookup, so an index from Stored must not be
    // used here.
    Resource& Shop(const ScriptableItem& item) {
        return Global::resourcesShop[Global::FindResourceIndexInGlobalListShop(item.name)];
    }
};

TEST_F(ConstructionTest, AnIngredientAppliesFromItsMinLevelUpToButNotIncludingItsMaxLevel) {
    // The 0 and the 3 are the level limits: levels 0, 1 and 2 need the wood, level 3 no longer
    // does.
    house.ingredients = {{10, 1, 0, 3, &wood}};
    content.Install();
    for (int32_t level : {0, 1, 2, 3}) {
        SCOPED_TRACE(level);
        auto list = Global::IngredientsListForBuilding(house, level);
        // Stops the test on a wrong size, since the check below reads the first element.
        ASSERT_EQ(list.size(), level < 3 ? 1u : 0u);
        if (level < 3) {
            EXPECT_EQ(list[0].item, &wood);
        }
    }
}

TEST_F(ConstructionTest, PaymentTakesTheShopStockFirst) {
    struct Case {
        int64_t shop, stored, shopLeft, storedLeft;
    };
    house.ingredients = {{100, 1, 0, 9, &wood}};
    content.Install();
    // The need is 100. A shop stock of 30 leaves 70 to take from storage, 500 to 430; 150 covers
    // it all and leaves storage alone; with an empty shop, 100 in storage is used up exactly.
    for (Case c : {Case{30, 500, 0, 430}, Case{150, 500, 50, 500}, Case{0, 100, 0, 0}}) {
        SCOPED_TRACE(c.shop);
        Shop(wood).amount = c.shop;
        Stored(wood).amount = c.stored;
        DecreaseItemsThenBuild(house, 0);
        EXPECT_EQ(Shop(wood).amount, c.shopLeft);
        EXPECT_EQ(Stored(wood).amount, c.storedLeft);
    }
}

TEST_F(ConstructionTest, IngredientsSufficeWhenStoredAndShopStockCoverTheNeed) {
    struct Case {
        int64_t shop, stored;
        bool enough;
    };
    house.ingredients = {{100, 1, 0, 9, &wood}};
    content.Install();
    // Only the sum counts and an exact match is enough: 40 + 60 meets the 100, 40 + 59 misses it
    // by one.
    for (Case c : {Case{0, 100, true}, Case{40, 60, true}, Case{40, 59, false}, Case{0, 99, false}}) {
        SCOPED_TRACE(testing::Message() << c.shop << " + " << c.stored);
        Shop(wood).amount = c.shop;
        Stored(wood).amount = c.stored;
        EXPECT_EQ(CheckRequiredIngredients(house, 0), c.enough);
    }
}

TEST_F(ConstructionTest, StartingPaysReservesBuildersAndSetsTheCountdown) {
    struct Case {
        bool adsDisabled;
        float time;
    };
    // With ads disabled the countdown starts 30 percent shorter, 60 * 0.7 = 42, as much as two
    // video speed-ups would cut.
    for (Case c : {Case{false, 60}, Case{true, 42}}) {
        SCOPED_TRACE(c.adsDisabled);
        // Each case gets a fresh town, as the first start changes stock and record. It holds one
        // resource and one building, hence the index 0 below.
        ContentFixture town;
        auto& timber = town.Resource("Wood");
        auto& hut = town.Building("Hut");
        hut.maxLevel = 1;
        hut.buildTime = {60, 1.5f};  // 60 at level 0
        hut.workersNeed = {4, 2};
        hut.ingredients = {{30, 1, 0, 9, &timber}};
        town.Install();
        Global::adsDisabled = c.adsDisabled;
        Global::resources[0].amount = 50;
        Global::buildings[0].showRedPrompt = true;
        ASSERT_TRUE(StartConstruction(hut));
        const Buildings& record = Global::buildings[0];
        EXPECT_FLOAT_EQ(record.time, c.time);
        // Despite its name, buildComplete is true while the construction runs and is cleared when
        // it ends. The level does not rise until then.
        EXPECT_TRUE(record.buildComplete);
        EXPECT_EQ(record.level, 0);
        EXPECT_EQ(record.workersBuild, 4);
        EXPECT_EQ(record.adsAmount, 2);
        EXPECT_FALSE(record.showRedPrompt);
        EXPECT_EQ(Global::resources[0].amount, 20);
    }
}

TEST_F(ConstructionTest, TheBuildTimeAndBuildersAreThoseOfTheCurrentLevel) {
    house.buildTime = {10, 2};
    content.Install();
    Record(house).level = 2;
    StartConstruction(house);
    EXPECT_FLOAT_EQ(Record(house).time, 40);
    EXPECT_EQ(Record(house).workersBuild, 8);
    EXPECT_EQ(Record(house).level, 2);
}

// The cut is taken from the full build time, not from what is left: 15 of 100 each, so 20 becomes
// 5. The second cut stops at 0 instead of going to -10, and the third finds no speed-ups left.
TEST_F(ConstructionTest, TwoVideoSpeedUpsEachCutFifteenPercentOfTheBuildTime) {
    house.buildTime = {100, 1};
    content.Install();
    Record(house).buildComplete = true;
    Record(house).time = 20;
    Record(house).adsAmount = 2;
    struct Step {
        float time;
        int32_t adsAmount;
    };
    for (Step expected : {Step{5, 1}, Step{0, 0}, Step{0, 0}}) {
        Global::DecreaseBuildingTimeByAds("House");
        EXPECT_FLOAT_EQ(Record(house).time, expected.time);
        EXPECT_EQ(Record(house).adsAmount, expected.adsAmount);
    }
    Global::DecreaseBuildingTimeByAds("Nowhere");  // an unknown name changes nothing
}

// Both requirements carry a 2. The research applies when the house is at level 2, the building
// when it is at level 1 and about to become 2.
TEST_F(ConstructionTest, ResearchesAreKeyedByTheCurrentLevelBuildingsByTheNextOne) {
    house.requiredResearches = {{2, &masonry, 1}};
    house.requiredBuildings = {{2, &well, 0, 1}};
    content.Install();
    struct Case {
        int32_t level;
        bool researchApplies, buildingApplies;
    };
    for (Case c : {Case{1, false, true}, Case{2, true, false}, Case{3, false, false}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(requiredResearches(house, c.level).size(), c.researchApplies ? 1u : 0u);
        EXPECT_EQ(requiredBuildings(house, c.level).size(), c.buildingApplies ? 1u : 0u);
        // Masonry and the well are still at level 0, so a check fails exactly where its
        // requirement applies and passes where the list is empty.
        EXPECT_EQ(CheckRequiredResearches(house, c.level), !c.researchApplies);
        EXPECT_EQ(CheckRequiredBuildings(house, c.level), !c.buildingApplies);
    }
    Global::researches[0].level = 1;
    Record(well).level = 1;
    EXPECT_TRUE(CheckRequiredResearches(house, 2));
    EXPECT_TRUE(CheckRequiredBuildings(house, 1));
}

TEST_F(ConstructionTest, TheResearchListIsCheckedWithoutALevelFilter) {
    content.Install();
    // The entry is for level 7, which no building here has, yet its demand for Masonry 2 counts:
    // level 1 fails, level 2 passes. An empty list asks for nothing and passes.
    std::vector<ScriptableResearchAndLevel> list = {{7, &masonry, 2}};
    Global::researches[0].level = 1;
    EXPECT_FALSE(Global::CheckRequiredResearcheslist(list));
    Global::researches[0].level = 2;
    EXPECT_TRUE(Global::CheckRequiredResearcheslist(list));
    EXPECT_TRUE(Global::CheckRequiredResearcheslist({}));
}

// The record is set up by hand as a running upgrade from level 2. The price is 10 + 5 * 2 = 20
// coins, and the wood stays at 50 because ingredients are paid at the start. Inhabitants go from
// 20 to 24, a rise of the 4 in stock and not of the 6 in inhabitantsIncrease.
TEST_F(ConstructionTest, CoinsCompleteARunningConstructionAtOnce) {
    house.coins = {10, 5};
    house.inhabitantsIncrease = {6, 0};
    house.ingredients = {{30, 1, 0, 9, &wood}};
    content.Install();
    Stored(coins).amount = 100;
    Stored(wood).amount = 50;
    Global::inhabitantsMax = 20;
    Global::inhabitantsCurrent = 20;
    Global::inhabitantsStock = 4;
    Buildings& record = Record(house);
    record.level = 2;
    record.buildComplete = true;
    record.time = 33;
    record.workersBuild = 8;
    record.adsAmount = 1;
    // Has to exist before the completion, so that the message is there to be read afterwards.
    InfoMessageScene scene;
    CompleteConstructionForCoins(house);
    EXPECT_EQ(record.level, 3);
    EXPECT_EQ(record.time, 0);
    EXPECT_FALSE(record.buildComplete);
    EXPECT_EQ(record.workersBuild, 0);
    EXPECT_EQ(record.adsAmount, 0);
    EXPECT_EQ(Stored(coins).amount, 80);  // coins.Get(2)
    EXPECT_EQ(Stored(wood).amount, 50);
    EXPECT_EQ(Global::inhabitantsCurrent, 24);
    EXPECT_EQ(scene.Message(), "Completed construction of the House");
    EXPECT_TRUE(Global::notifications.empty());  // unlike the timed completion
}

// Takes both the flag and a level above 0: the unbuilt well does not count, nor does a built house
// without the flag.
TEST_F(ConstructionTest, ABuiltSiteClearerClearsTheAreas) {
    well.clearTheAreasForBuildings = true;
    content.Install();
    EXPECT_FALSE(Global::ClearTheAreas());
    Record(house).level = 1;
    EXPECT_FALSE(Global::ClearTheAreas());
    Record(well).level = 1;
    EXPECT_TRUE(Global::ClearTheAreas());
}

}  // namespace
