/*
 * Checks what ProductionTick does to a town: mining, dollar income, delivery to the warehouse,
 * construction and recipes. A test shapes the definitions through ContentFixture, installs them,
 * writes countdowns and stocks straight into the Global records, ticks, and reads the same records
 * back. Mining, income, delivery and recipes share one pattern: a frame that starts with the
 * countdown above 0 subtracts its length, and a frame that starts at 0 or less fires the event and
 * sets the next period.
 */
#include "buildings/ProductionTick.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "state/Global.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/InfoMessageScene.h"

namespace {

// A town with the two currencies, two warehouse goods and one building under test. Level
// values are built with base 1 so that Get gives the multiplier at every level, unless a
// test wants the level to matter.
class ProductionTickTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableResource& stone = content.Resource("Stone");
    ScriptableBuilding& mine = content.Building("Quarry");

    void SetUp() override {
        StateTest::SetUp();
        mine.buildingType = BuildingsType::mining;
        mine.maxLevel = 5;
        mine.miningRate = {10, 1};
        mine.deliverySpeed = {10, 1};
        mine.internalStorage = {1000, 1};
    }
    void TearDown() override {
        // RecipeTickTest installs a handler that captures the fixture, so it is removed before
        // that object is destroyed.
        SetRecipeErrorHandler(nullptr);
        StateTest::TearDown();
    }

    Buildings& Record() { return Global::buildings[Global::FindBuildingIndexInGlobalList(mine.name)]; }
    int64_t Stock(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)].amount;
    }
    void SetStock(const ScriptableItem& item, int64_t amount) {
        Global::resources[Global::FindResourceIndexInGlobalList(item.name)].amount = amount;
    }
    // Registers the hero without posting it; Install does that at hero index 0, so this call has
    // to come first.
    void PlaceManager(HeroBonusType kind, float value) {
        auto& hero = content.Hero("Foreman");
        hero.needParts = {1};
        hero.bonuses = {{kind, value}};
        managerPending = true;
    }
    // Installs the content; the manager (if any) is placed in the building.
    void Install() {
        content.Install();
        // The whole hero record is replaced, so the item is read back from the old one to keep it.
        if (managerPending) Global::heroes[0] = {"Foreman", 0, 1, mine.name, Global::heroes[0].item};
    }
    void Frames(int count, float dt) {
        for (int i = 0; i < count; ++i) ProductionTick(dt);
    }

private:
    bool managerPending = false;
};

// Table tests build a fresh town per case.
using ProductionTickTableTest = StateTest;

// Three workers at 2 units each add 6 ore per event. A bonus of 0.2 cuts the period to 10 * (1 -
// 0.2) = 8 s. Frames of 0.5 s are exact in binary, so 20 or 16 of them end at precisely 0, and the
// event waits for the frame after that.
TEST_F(ProductionTickTableTest, MiningFiresOncePerPeriodShortenedByTheManager) {
    struct Case {
        float bonus;
        float period;
    };
    for (Case c : {Case{0, 10}, Case{0.2f, 8}}) {
        SCOPED_TRACE(c.bonus);
        ContentFixture content;
        ScriptableResource& ore = content.Resource("Ore");
        ScriptableBuilding& pit = content.Building("Pit");
        pit.miningRate = {10, 1};
        pit.internalStorage = {1000, 1};
        pit.minedResources = {{&ore, 100, 2}};
        auto& hero = content.Hero("Foreman");
        hero.bonuses = {{HeroBonusType::miningSpeed, c.bonus}};
        content.Install();
        Global::heroes[0].level = 1;
        Global::heroes[0].placeId = c.bonus > 0 ? "Pit" : "";
        Buildings& record = Global::buildings[0];
        record.level = 1;
        record.workersMining = 3;

        ProductionTick(0.5f);  // a fresh countdown fires on the first frame
        EXPECT_EQ(record.resources[0], 6);
        EXPECT_FLOAT_EQ(record.lastTimeResourceMining, c.period);
        for (int frame = 0; frame < static_cast<int>(c.period / 0.5f); ++frame)
            ProductionTick(0.5f);  // down to exactly 0: not yet
        EXPECT_EQ(record.resources[0], 6);
        ProductionTick(0.5f);
        EXPECT_EQ(record.resources[0], 12);
    }
}

// A seed whose first draw from 0..99 lies in [low, high), and the draw after it. The source is
// seeded with it again on return.
struct SeededDraws {
    int first, second;
};
// Tries seeds from 1 upwards. The window must overlap 0..99, or no draw can ever end the search.
SeededDraws SeedWithFirstDraw(int low, int high) {
    for (uint32_t seed = 1;; ++seed) {
        Random::Seed(seed);
        int first = Random::Range(0, 100);
        int second = Random::Range(0, 100);
        if (first >= low && first < high) {
            // The search has used up draws, so the seed is set anew and the code under test
            // receives first as its own first draw.
            Random::Seed(seed);
            return {first, second};
        }
    }
}

// One draw is compared with each chance: 45 is below 60 but not below 30, so it yields stone and
// no wood, while 10 yields both and 75 neither.
TEST_F(ProductionTickTest, OneDrawDecidesEveryMinedResource) {
    mine.minedResources = {{&wood, 30, 1}, {&stone, 60, 1}};
    Install();
    struct Case {
        int low, high;
        std::vector<int64_t> mined;
    };
    for (const Case& c : {Case{30, 60, {0, 1}}, Case{0, 30, {1, 1}}, Case{60, 100, {0, 0}}}) {
        SCOPED_TRACE(c.low);
        // The town is installed once for all cases, so each sets back its stock and countdown; 0
        // makes the event due at once.
        Record().level = 1;
        Record().workersMining = 1;
        Record().resources = {0, 0};
        Record().lastTimeResourceMining = 0;
        SeededDraws draws = SeedWithFirstDraw(c.low, c.high);
        ProductionTick(0.1f);
        EXPECT_EQ(Record().resources, c.mined);
        EXPECT_EQ(Random::Range(0, 100), draws.second);  // the event took exactly one draw
    }
}

// 98 is below the limit of 100, so the event adds its full 3 * 2 = 6 units and gives 104, with no
// clamp. From then on the stock is over the limit, and 200 frames of 0.1 s, two whole periods,
// change nothing.
TEST_F(ProductionTickTest, TheInternalStockIsTestedBeforeAnEventNotAppliedToIt) {
    mine.internalStorage = {100, 1};
    mine.minedResources = {{&wood, 100, 2}};
    Install();
    Record().level = 1;
    Record().workersMining = 3;
    Record().resources = {98};
    ProductionTick(0.1f);
    EXPECT_EQ(Record().resources[0], 104);
    Frames(200, 0.1f);  // full: the countdown stays frozen
    EXPECT_EQ(Record().resources[0], 104);
    EXPECT_FLOAT_EQ(Record().lastTimeResourceMining, 10);
}

// The countdown goes from 0.5 to -24.5, and the next frame fires once and sets it to 10 instead of
// adding 10 to the remainder. Transport differs: it works such a debt off.
TEST_F(ProductionTickTest, MiningDropsTheOvershootOfALongFrame) {
    mine.minedResources = {{&wood, 100, 1}};
    Install();
    Record().level = 1;
    Record().workersMining = 1;
    Record().lastTimeResourceMining = 0.5f;
    ProductionTick(25);  // 2.5 periods, and no event: the countdown only loses the frame
    EXPECT_EQ(Record().resources[0], 0);
    ProductionTick(0.1f);
    EXPECT_EQ(Record().resources[0], 1);
    EXPECT_FLOAT_EQ(Record().lastTimeResourceMining, 10);
}

TEST_F(ProductionTickTableTest, OneDeliveryCarriesOneLoadFromTheLastResourceDown) {
    struct Case {
        std::vector<int64_t> stock;
        float weightBonus;
        int64_t woodDelivered, stoneDelivered;
        std::vector<int64_t> left;
    };
    for (const Case& c : {Case{{3, 5}, 0, 3, 5, {0, 0}}, Case{{3, 25}, 0, 0, 15, {3, 10}},
                          Case{{0, 40}, 0.5f, 0, 22, {0, 18}}, Case{{30, 0}, 0, 15, 0, {15, 0}}}) {
        SCOPED_TRACE(::testing::PrintToString(c.stock));
        ContentFixture content;
        ScriptableResource& w = content.Resource("Wood");
        ScriptableResource& s = content.Resource("Stone");
        ScriptableBuilding& pit = content.Building("Pit");
        pit.deliverySpeed = {10, 1};
        pit.minedResources = {{&w, 100, 1}, {&s, 100, 1}};
        auto& research = content.Research("Harness");
        research.increaseMaxWeight = c.weightBonus;
        content.Install();
        Global::researches[0].level = c.weightBonus > 0 ? 1 : 0;
        Buildings& record = Global::buildings[0];
        record.level = 1;
        record.workersTransportation = 4;  // the number of carriers does not change the load
        record.resources = c.stock;
        ProductionTick(0.1f);
        EXPECT_EQ(Global::resources[0].amount, c.woodDelivered);
        EXPECT_EQ(Global::resources[1].amount, c.stoneDelivered);
        EXPECT_EQ(record.resources, c.left);
        EXPECT_FLOAT_EQ(record.lastTimeResourceTransportation, 10);
    }
}

TEST_F(ProductionTickTest, TransportCarriesItsOvershootIntoTheNextPeriods) {
    mine.deliverySpeed = {0.5f, 1};
    mine.minedResources = {{&wood, 100, 1}};
    Install();
    Record().level = 1;
    Record().workersTransportation = 1;
    Record().resources = {1000};
    Record().lastTimeResourceTransportation = 0.1f;
    ProductionTick(2);
    EXPECT_FLOAT_EQ(Record().lastTimeResourceTransportation, -1.9f);
    EXPECT_EQ(Stock(wood), 0);
    for (float expected : {-1.4f, -0.9f, -0.4f, 0.1f}) {
        ProductionTick(0.01f);
        EXPECT_NEAR(Record().lastTimeResourceTransportation, expected, 1e-5f);
    }
    EXPECT_EQ(Stock(wood), 60);
}

// With nothing to carry, the countdown drops from 7 straight to 0, so goods that appear later
// leave on the next frame.
TEST_F(ProductionTickTest, AnEmptyInternalStockResetsTheTransportCountdown) {
    mine.minedResources = {{&wood, 100, 1}};
    Install();
    Record().level = 1;
    Record().workersTransportation = 1;
    Record().lastTimeResourceTransportation = 7;
    ProductionTick(0.1f);
    EXPECT_EQ(Record().lastTimeResourceTransportation, 0);
    Record().resources = {4};
    ProductionTick(0.1f);
    EXPECT_EQ(Stock(wood), 4);
}

TEST_F(ProductionTickTest, TransportIsShortenedByTheManager) {
    mine.minedResources = {{&wood, 100, 1}};
    PlaceManager(HeroBonusType::transportationSpeed, 0.25f);
    Install();
    Record().level = 1;
    Record().workersTransportation = 1;
    Record().resources = {100};
    ProductionTick(0.1f);
    EXPECT_FLOAT_EQ(Record().lastTimeResourceTransportation, 7.5f);
}

// The rate is read one level below the building's: {1, 2} at level 2 gives 2 per head, so 7
// inhabitants pay 14. The fraction is cut after multiplying: 0.5 * 7 = 3.5 pays 3, and 0.3 * 3 =
// 0.9 pays nothing, yet the period still restarts.
TEST_F(ProductionTickTableTest, DollarIncomeIsTheLevelBelowTimesInhabitantsTruncated) {
    struct Case {
        ExponentialFloat bonus;
        int32_t level, inhabitants;
        int64_t income;
    };
    for (Case c : {Case{{0.5f, 1}, 1, 7, 3}, Case{{1, 2}, 2, 7, 14}, Case{{0.3f, 1}, 1, 3, 0}}) {
        SCOPED_TRACE(c.income);
        ContentFixture content;
        ScriptableResource& cash = content.Dollars();
        ScriptableBuilding& hall = content.Building("Hall");
        hall.dollarsBonus = c.bonus;
        hall.miningRate = {10, 1};
        content.Install();
        Global::inhabitantsCurrent = c.inhabitants;
        Global::buildings[0].level = c.level;
        ProductionTick(0.1f);
        EXPECT_EQ(Global::resources[Global::FindResourceIndexInGlobalList(cash.name)].amount, c.income);
        EXPECT_FLOAT_EQ(Global::buildings[0].lastTimeResourceMining, 10);
    }
}

// At the limit the countdown is kept at 5, not reset. One dollar of room is enough to let it run
// again.
TEST_F(ProductionTickTest, AFullBankFreezesTheDollarCountdown) {
    mine.dollarsBonus = {1, 1};
    Install();
    Record().level = 1;
    Record().lastTimeResourceMining = 5;
    SetStock(dollars, Global::dollarsMaxDefault);
    ProductionTick(1);
    EXPECT_EQ(Record().lastTimeResourceMining, 5);
    SetStock(dollars, Global::dollarsMaxDefault - 1);
    ProductionTick(1);
    EXPECT_EQ(Record().lastTimeResourceMining, 4);
}

// Both steps use lastTimeResourceMining, and income goes first. It finds 0, pays 1 * 5 dollars and
// sets 10; mining then sees 10 in the same frame and takes off 0.5. In the other order the mine
// would have produced instead.
TEST_F(ProductionTickTest, DollarsAndMiningShareOneCountdown) {
    mine.dollarsBonus = {1, 1};
    mine.minedResources = {{&wood, 100, 1}};
    Install();
    Global::inhabitantsCurrent = 5;
    Record().level = 1;
    Record().workersMining = 1;
    ProductionTick(0.5f);  // the income fires and resets it; mining then only counts down
    EXPECT_EQ(Stock(dollars), 5);
    EXPECT_EQ(Record().resources[0], 0);
    EXPECT_FLOAT_EQ(Record().lastTimeResourceMining, 9.5f);
}

// The record stays at level 0 with workers, goods and a due countdown in place, so the level alone
// holds the work back.
TEST_F(ProductionTickTest, NothingButConstructionRunsBelowLevelOne) {
    mine.dollarsBonus = {1, 1};
    mine.minedResources = {{&wood, 100, 1}};
    Install();
    Record().workersMining = 1;
    Record().workersTransportation = 1;
    Record().resources = {5};
    ProductionTick(0.1f);
    EXPECT_EQ(Stock(dollars), 0);
    EXPECT_EQ(Stock(wood), 0);
    EXPECT_EQ(Record().resources[0], 5);
}

class ConstructionCompletionTest : public ProductionTickTest {};

// Despite its name, buildComplete marks a construction that is still running, with time left to
// go. With the Chapel's bonus of 0.5 a 1 s frame counts as 1.5 s, so 9 becomes 7.5.
TEST_F(ConstructionCompletionTest, CountsDownFasterWhilePrayingForBuildSpeed) {
    auto& chapel = content.Building("Chapel");
    chapel.prayBonus = {0.5f, 0};
    Install();
    Global::buildings[Global::FindBuildingIndexInGlobalList("Chapel")].level = 1;
    Record().buildComplete = true;
    Record().time = 10;
    ProductionTick(1);
    EXPECT_FLOAT_EQ(Record().time, 9);
    Global::prayType = PreyType::buildSpeed;
    ProductionTick(1);
    EXPECT_FLOAT_EQ(Record().time, 7.5f);
}

// The town is full at 20 of 20, so the four newcomers need the room that the new level brings and
// would find none if they moved in before it rose. They come out of inhabitantsStock, 10 to 6.
TEST_F(ConstructionCompletionTest, AHouseIsAlreadyAtItsNewLevelWhenInhabitantsMoveIn) {
    auto& house = content.Building("House");
    house.inhabitantsIncrease = {4, 0};
    auto& picture = *content.Picture("house.png");
    house.sprite = &picture;
    Install();
    Global::inhabitantsMax = 20;
    Global::inhabitantsCurrent = 20;
    Global::inhabitantsStock = 10;
    InfoMessageScene scene;
    Buildings& record = Global::buildings[Global::FindBuildingIndexInGlobalList("House")];
    record.buildComplete = true;
    record.workersBuild = 5;
    record.time = 0.05f;
    ProductionTick(0.1f);  // the countdown passes 0 ...
    EXPECT_EQ(record.level, 0);
    EXPECT_EQ(scene.Message(), "");
    ProductionTick(0.1f);  // ... and the next frame completes it
    EXPECT_EQ(record.level, 1);
    EXPECT_FALSE(record.buildComplete);
    EXPECT_EQ(record.workersBuild, 0);
    EXPECT_EQ(record.time, 0);
    EXPECT_EQ(Global::inhabitantsCurrent, 24);
    EXPECT_EQ(Global::inhabitantsStock, 6);
    EXPECT_EQ(scene.Message(), "Completed construction of the House");
    ASSERT_EQ(Global::notifications.size(), 1u);
    EXPECT_EQ(Global::notifications[0],
              (Notifications{&picture, "Completed construction of the House", NotificationsType::building}));
}

// The old level goes on working during an upgrade: three miners produce 3 wood and the period is
// 10 * 2 * 2 = 40. On completion the five builders replace the three miners instead of joining
// them, so the count is 5 and not 8.
TEST_F(ConstructionCompletionTest, AMineKeepsItsLevelWhileUpgradingThenItsBuildersBecomeMiners) {
    mine.miningRate = {10, 2};  // 40 s at level 2, 80 s at level 3
    mine.minedResources = {{&wood, 100, 1}};
    Install();
    Record().level = 2;
    Record().workersMining = 3;
    Record().workersBuild = 5;
    Record().buildComplete = true;
    Record().time = 100;
    ProductionTick(1);
    EXPECT_EQ(Record().resources[0], 3);
    EXPECT_FLOAT_EQ(Record().lastTimeResourceMining, 40);
    Record().time = 0;
    ProductionTick(1);
    EXPECT_EQ(Record().level, 3);
    EXPECT_EQ(Record().workersMining, 5);
    EXPECT_EQ(Record().workersBuild, 0);
}

TEST_F(ConstructionCompletionTest, CompletionRunsTheQuestCheck) {
    auto& quest = content.Quest("Build a quarry", QuestType::achievement);
    quest.buildings = {&mine};
    Install();
    Record().buildComplete = true;
    ProductionTick(0.1f);
    ASSERT_EQ(Record().level, 1);
    bool announced = false;
    // The finished building posts a notification of its own, so the list is searched by type and
    // not by position.
    for (const Notifications& entry : Global::notifications)
        announced |= entry.type == NotificationsType::quest;
    EXPECT_TRUE(announced);
}

class RecipeTickTest : public ProductionTickTest {
protected:
    ScriptableRecipe& planks = content.Recipe("Planks");
    ScriptableResource& plank = content.Resource("Plank");
    ScriptableInstrument& saw = content.Tool("Saw");
    std::vector<std::string> errors;

    void SetUp() override {
        ProductionTickTest::SetUp();
        planks.ingredients = {{&wood, 2}};
        planks.time = 4;
        planks.resultItem = &plank;
        mine.craft = {&planks};
        SetRecipeErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }
    // craft and lastTimeCraft run parallel to the building's recipe list, so each gets one entry
    // here.
    void StartRecipe() {
        Install();
        Record().level = 1;
        Record().craft = {true};
        Record().lastTimeCraft = {0};
    }
};

// The period is added to the remainder, -0.5 + 4 = 3.5, so the half second is not lost. The
// following 1 s frame lies inside the period and pays nothing.
TEST_F(RecipeTickTest, PaysAtTheEndOfEachPeriodAndCarriesTheOvershoot) {
    StartRecipe();
    SetStock(wood, 10);
    Record().lastTimeCraft = {-0.5f};
    ProductionTick(0.1f);
    EXPECT_FLOAT_EQ(Record().lastTimeCraft[0], 3.5f);
    EXPECT_EQ(Stock(wood), 8);
    EXPECT_EQ(Stock(plank), 1);
    ProductionTick(1);
    EXPECT_EQ(Stock(wood), 8);
    EXPECT_TRUE(errors.empty());
}

// Ingredients are checked even in the middle of a period and before the countdown moves, so it
// stays at 3. The comparison is strict: a recipe that needs 2 wood runs only with 3 or more.
TEST_F(RecipeTickTest, StopsWhenTheIngredientsRunOut) {
    StartRecipe();
    SetStock(wood, 2);  // an equal stock is not enough
    Record().lastTimeCraft = {3};
    ProductionTick(0.1f);
    EXPECT_EQ(errors, std::vector<std::string>{"Not enough resources"});
    EXPECT_FALSE(Record().craft[0]);
    EXPECT_FLOAT_EQ(Record().lastTimeCraft[0], 3);
}

// Wood alone reaches the limit and there are no planks yet, so room is not judged by the result's
// own stock. The check precedes payment, so the 2 wood about to be used do not count as free
// space.
TEST_F(RecipeTickTest, StopsWithoutPayingWhenTheResultDoesNotFit) {
    StartRecipe();
    SetStock(wood, Global::itemsAmountMax);
    ProductionTick(0.1f);
    EXPECT_EQ(errors, std::vector<std::string>{"The Warehouse is full"});
    EXPECT_FALSE(Record().craft[0]);
    EXPECT_FLOAT_EQ(Record().lastTimeCraft[0], 4);  // already advanced
    EXPECT_EQ(Stock(wood), Global::itemsAmountMax);
}

// A tool is counted in Global::instruments, not in the resources. The bonus shortens the period to
// 4 * (1 - 0.5) = 2. PlaceManager must precede StartRecipe, which calls Install.
TEST_F(RecipeTickTest, MakesToolsAndIsShortenedByTheManager) {
    planks.resultItem = &saw;
    PlaceManager(HeroBonusType::craftingSpeed, 0.5f);
    StartRecipe();
    SetStock(wood, 10);
    ProductionTick(0.1f);
    EXPECT_EQ(Global::instruments[Global::FindInstrumentIndexInGlobalList("Saw")].amount, 1);
    EXPECT_FLOAT_EQ(Record().lastTimeCraft[0], 2);
}

}  // namespace
