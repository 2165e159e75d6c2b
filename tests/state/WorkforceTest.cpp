/*
 * Checks how Global works out free workers, housing, bonuses and prayer from the installed content
 * and the current game state. The tests on Global's state describe buildings, recipes and
 * researches through ContentFixture, call Install, and only then write levels and worker counts
 * into Global. Indexes into Global::buildings and Global::researches follow the order in which the
 * fixture added the assets, so moving a content line changes which building a test means. Two
 * tests instead pass a building they made themselves straight to the function.
 */
#include "state/Workforce.h"

#include <gtest/gtest.h>

#include "tests/support/ContentFixture.h"

class WorkforceTest : public StateTest {};

TEST_F(WorkforceTest, FreeWorkersSubtractEveryAssignment) {
    ContentFixture content;
    auto& smelt = content.Recipe("Smelt");
    smelt.workers = 2;
    auto& idle = content.Recipe("Idle");
    idle.workers = 7;  // not running: holds nobody
    auto& forge = content.Building("Forge");
    // Positions here match the running flags in Buildings::craft: setting craft[0] below runs
    // Smelt and leaves Idle stopped.
    forge.craft = {&smelt, &idle};
    content.Building("Camp");
    content.Research("Masonry");
    content.Install();
    Global::inhabitantsCurrent = 10;
    Global::workersHunters = 2;
    Buildings& built = Global::buildings[0];
    built.workersMining = 3;
    built.workersBuild = 1;
    built.craft[0] = true;
    Global::researches[0].workers = 1;

    // 10 inhabitants less 2 hunters, 3 miners, 1 builder, 2 at the running Smelt and 1 researcher
    // leave 1.
    EXPECT_EQ(Global::WorkersFree(), 1);
    // The camp's hunters and water workers count in every building.
    Global::workersWater = 1;
    // In order: mining, building, Smelt, hunters, water. The researcher belongs to no building and
    // is left out.
    EXPECT_EQ(Global::WorkersInBuilding(0), 3 + 1 + 2 + 2 + 1);
    // Camp has no workers of its own, so just the 2 hunters and 1 water worker remain.
    EXPECT_EQ(Global::WorkersInBuilding(1), 3);
    EXPECT_EQ(Global::WorkersFree(), 0);
}

TEST_F(WorkforceTest, HousingTakesEachBuiltHouseAtLevelMinusOne) {
    ContentFixture content;
    auto& house = content.Building("House");
    house.inhabitantsIncrease = {2, 2};  // 4 at level 1
    auto& hut = content.Building("Hut");
    hut.inhabitantsIncrease = {10, 0};
    auto& oddity = content.Building("Oddity");
    oddity.inhabitantsIncrease = {0, 50};  // no base value: gives no housing
    content.Install();
    Global::inhabitantsMax = 5;
    // By level alone Oddity would add 0 + 50 * 2 = 100. House and Hut are still at level 0 and add
    // nothing either.
    Global::buildings[2].level = 3;
    EXPECT_EQ(Global::AvailableInhabitantsMax(), 5);
    // Level 2 is read at level 1 of the curve: 2 + 2 * 1 = 4, so 5 becomes 9.
    Global::buildings[0].level = 2;
    EXPECT_EQ(Global::AvailableInhabitantsMax(), 9);
    // Level 1 is read at level 0, which gives the base value of 10.
    Global::buildings[1].level = 1;
    EXPECT_EQ(Global::AvailableInhabitantsMax(), 19);
}

// The number moved is the smaller of those waiting and the free room: 98 living in 100 places take
// 2 of 10 and leave 8 waiting.
TEST_F(WorkforceTest, MoveInhabitantsFromStockFillsFreeHousingOnly) {
    struct Case {
        int living, waiting, room;
        int livingAfter, waitingAfter;
    };
    // A negative stock stays as it is; it must not be taken out of the living.
    for (Case c : {Case{98, 10, 100, 100, 8}, Case{98, 10, 120, 108, 0}, Case{98, 2, 100, 100, 0},
                   Case{98, 0, 120, 98, 0}, Case{98, -3, 120, 98, -3}, Case{100, 5, 100, 100, 5},
                   // more living than room: nobody is moved out again
                   Case{110, 5, 100, 110, 5}}) {
        ContentFixture content;
        content.Install();
        Global::inhabitantsMax = c.room;
        Global::inhabitantsCurrent = c.living;
        Global::inhabitantsStock = c.waiting;
        Global::MoveInhabitantsFromStock();
        EXPECT_EQ(Global::inhabitantsCurrent, c.livingAfter) << c.living << "+" << c.waiting << "/" << c.room;
        EXPECT_EQ(Global::inhabitantsStock, c.waitingAfter) << c.living << "+" << c.waiting << "/" << c.room;
    }
}

TEST_F(WorkforceTest, WeightBonusCountsEachDoneResearchOnce) {
    ContentFixture content;
    content.Research("Carts").increaseMaxWeight = 0.25f;
    content.Research("Wheels").increaseMaxWeight = 0.5f;
    content.Install();
    EXPECT_EQ(Global::IncreasesMaximumWeight(), 0);
    // Level 3 still adds 0.25, not three times that: the level only tells whether the research is
    // done.
    Global::researches[0].level = 3;
    EXPECT_FLOAT_EQ(Global::IncreasesMaximumWeight(), 0.25f);
    Global::researches[1].level = 1;
    EXPECT_FLOAT_EQ(Global::IncreasesMaximumWeight(), 0.75f);
}

TEST_F(WorkforceTest, PrayBonusSumsBuiltPrayerBuildingsAtTheirLevel) {
    ContentFixture content;
    content.Building("Chapel").prayBonus = {0.1f, 0.05f};
    content.Building("Mill");
    content.Install();
    EXPECT_EQ(Global::PrayBonus(), 0);
    // Mill has no prayer bonus, so its level must not matter.
    Global::buildings[1].level = 4;
    EXPECT_EQ(Global::PrayBonus(), 0);
    Global::buildings[0].level = 3;
    EXPECT_FLOAT_EQ(Global::PrayBonus(), 0.1f + 0.05f * 2);
}

// Prayer needs a built chapel; a prayer button chooses, the same one again stops it.
TEST_F(WorkforceTest, PrayerNeedsABuiltChapelAndItsButtonsToggle) {
    ContentFixture content;
    content.Building("Chapel").managedPrayer = true;
    content.Building("Mill");
    content.Install();
    // A built building is not enough; it must also be one that manages prayer.
    Global::buildings[1].level = 2;
    EXPECT_FALSE(Global::CanPray());
    Global::buildings[0].level = 1;
    EXPECT_TRUE(Global::CanPray());

    Global::TogglePrayer(PreyType::buildSpeed);
    EXPECT_EQ(Global::prayType, PreyType::buildSpeed);
    // Another type replaces the current one directly, without a stop at none in between.
    Global::TogglePrayer(PreyType::researchSpeed);
    EXPECT_EQ(Global::prayType, PreyType::researchSpeed);
    Global::TogglePrayer(PreyType::researchSpeed);
    EXPECT_EQ(Global::prayType, PreyType::none);
}

TEST_F(WorkforceTest, BuildingIsManagedByAnyManagementFeature) {
    ContentFixture content;
    auto& ore = content.Resource("Ore");
    auto& recipe = content.Recipe("Smelt");
    content.Install();
    using Setup = void (*)(ScriptableBuilding&, const ScriptableItem*, const ScriptableRecipe*);
    struct Case {
        const char* what;
        // A plain function pointer works because the lambdas capture nothing; the ore and the
        // recipe reach them as arguments.
        Setup setup;
    };
    for (Case c :
         {Case{"manager", [](ScriptableBuilding&b, auto, auto) { b.managerAvailable = true; }},
          Case{"send workers", [](ScriptableBuilding&b, auto, auto) { b.managedSendWorkers = true; }},
          Case{"workers", [](ScriptableBuilding&b, auto, auto) { b.managedWorkers = true; }},
          Case{"trade", [](ScriptableBuilding&b, auto, auto) { b.managedSellBuyResources = true; }},
          Case{"prayer", [](ScriptableBuilding&b, auto, auto) { b.managedPrayer = true; }},
          Case{"mining",
               [](ScriptableBuilding&b, const ScriptableItem*i, auto) {
                   b.minedResources = {{i, 100, 1}};
               }},
          Case{"crafting", [](ScriptableBuilding&b, auto, const ScriptableRecipe*r) { b.craft = {r}; }}}) {
        // A new building per case keeps one feature set at a time, and the first check shows that
        // the defaults alone manage nothing.
        ScriptableBuilding building;
        EXPECT_FALSE(Global::BuildingIsManaged(building));
        c.setup(building, &ore, &recipe);
        EXPECT_TRUE(Global::BuildingIsManaged(building)) << c.what;
    }
}

TEST(CheckMiningResources, TrueWhileAnyStockIsAboveZero) {
    struct Case {
        std::vector<int64_t> stock;
        bool waiting;
    };
    // One positive entry is enough, as in {0, 3}; an empty list, zeros and negative amounts do not
    // count as waiting stock.
    for (const Case& c : {Case{{}, false}, Case{{0, 0}, false}, Case{{0, 3}, true}, Case{{-2, 0}, false}}) {
        Buildings building;
        building.resources = c.stock;
        EXPECT_EQ(Global::CheckMiningResources(building), c.waiting) << c.stock.size();
    }
}
