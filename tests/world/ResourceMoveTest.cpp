/*
 * Checks how a carrier takes goods from a building's stock to that building's target. Pickup moves
 * goods from the stock onto the carrier and sets its target, Deliver moves them into the global
 * storage, and ReturnLoad puts them back where they came from. Tests call these directly or move
 * the figure and run a frame, so that leaving and entering buildings triggers them. Several tests
 * compare the total of goods before and after, because a transfer may neither lose nor create any.
 */
#include "world/ResourceMove.h"

#include <gtest/gtest.h>

#include "buildings/ProductionTick.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"
#include "state/Global.h"
#include "tests/support/ContentFixture.h"
#include "world/Building.h"

namespace {

// A quarry mining clay and stone whose carriers take the goods to the warehouse, and a mine
// whose carriers take them to the camp; the quarry left of the warehouse on the map.
class ResourceMoveTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableResource& clay = content.Resource("Clay");
    ScriptableResource& stone = content.Resource("Stone");
    // The order of these declarations matters: tests reach the records by index, with the quarry
    // as building 0, the mine as 1, clay as resource 0 and the carts as research 0.
    ScriptableBuilding& quarry = content.Building("Quarry");
    ScriptableBuilding& mine = content.Building("Mine");
    ScriptableBuilding& warehouse = content.Building("Warehouse");
    ScriptableBuilding& camp = content.Building("Camp");
    ScriptableResearch& carts = content.Research("Carts");
    Scene* scene = nullptr;
    Building* quarryOnMap = nullptr;
    Building* mineOnMap = nullptr;
    Building* warehouseOnMap = nullptr;
    Building* campOnMap = nullptr;
    ResourceMove* carrier = nullptr;

    void SetUp() override {
        StateTest::SetUp();
        // A stock has one slot per mined resource in this order, so {30, 50} at the quarry means
        // 30 clay and 50 stone.
        quarry.minedResources = {{&clay, 100, 1}, {&stone, 100, 1}};
        mine.minedResources = {{&stone, 100, 1}};
        warehouse.buildingType = BuildingsType::storages;
        // At level 1 this raises the carrying capacity from 100 to 100 * 1.5 = 150.
        carts.increaseMaxWeight = 0.5f;
        content.Install();
        Engine::Reset();
        scene = &Engine::NewScene("Game");
        quarryOnMap = &CreateBuildingOnMap(*scene, {&quarry, {-3, 0}});
        mineOnMap = &CreateBuildingOnMap(*scene, {&mine, {0, 3}});
        warehouseOnMap = &CreateBuildingOnMap(*scene, {&warehouse, {3, 0}});
        campOnMap = &CreateBuildingOnMap(*scene, {&camp, {0, -3}});
        quarryOnMap->target = &warehouse;
        // The camp is not given the storage type, yet goods delivered there are stored: what
        // counts for a delivery is being the carrier's target.
        mineOnMap->target = &camp;
        WorldObject& figure = scene->world().Create("carrier");
        figure.AddCollider({0.3f, 0.3f}, true);
        figure.position = {0, 0, 0};
        carrier = &scene->Attach<ResourceMove>(figure);
        // Runs once with the carrier in the middle, 3 units from each building's centre, before a
        // test fills a stock or moves it.
        Engine::Frame(1.0f / 60);
    }
    void TearDown() override {
        // The scene goes first, as its objects refer to the content and state that the base class
        // tears down.
        Engine::Reset();
        StateTest::TearDown();
    }

    static std::vector<int64_t>& Stock(int building) { return Global::buildings[static_cast<size_t>(building)].resources; }
    static int64_t Stored(const ScriptableResource& item) {
        return Global::resources[static_cast<size_t>(Global::FindResourceIndexInGlobalList(item.name))].amount;
    }
    using Goods = std::pair<const ScriptableItem*, int64_t>;
    // Keeps the order of loading, so a comparison also checks which resource was taken first.
    std::vector<Goods> Load() const {
        std::vector<Goods> load;
        for (const CarriedGoods& carried : carrier->resources) load.push_back({carried.goods.item, carried.goods.amount});
        return load;
    }
    // Every clay and stone there is: in the stocks of the buildings, on the carrier, stored.
    int64_t GoodsInTown() const {
        int64_t total = carrier->Carried() + Stored(clay) + Stored(stone);
        // Amounts are summed regardless of the resource, so the total shows lost or doubled goods
        // but not clay turned into stone.
        for (const Buildings& record : Global::buildings)
            for (int64_t amount : record.resources) total += amount;
        return total;
    }
    // Jumps to the place and runs one frame; buildings between the two places are not touched.
    void WalkTo(Vec2 at) {
        carrier->gameObject()->position = {at.x, at.y, 0};
        Engine::Frame(1.0f / 60);
    }
};

TEST_F(ResourceMoveTest, APickupTakesUpToTheCapacityLastResourceFirst) {
    struct Case {
        const char* name;
        int researchLevel;
        std::vector<int64_t> stock;
        std::vector<Goods> load;
        std::vector<int64_t> left;
    };
    // The last slot is emptied first. With capacity 150 and [80, 100], all 100 stone go on, then
    // 50 clay, and 30 clay stay behind.
    const Case cases[] = {
        {"capacity 100 from [30, 250]", 0, {30, 250}, {{&stone, 100}}, {30, 150}},
        {"capacity 100 from [30, 50]", 0, {30, 50}, {{&stone, 50}, {&clay, 30}}, {0, 0}},
        {"research: capacity 150 from [30, 250]", 1, {30, 250}, {{&stone, 150}}, {30, 100}},
        {"research: capacity 150 from [80, 100]", 1, {80, 100}, {{&stone, 100}, {&clay, 50}}, {30, 0}},
        {"an empty stock gives nothing", 0, {0, 0}, {}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Pickup adds to what is already carried, so the load and target of the previous case have
        // to go.
        carrier->resources.clear();
        carrier->moversTarget = nullptr;
        Global::researches[0].level = c.researchLevel;
        Stock(0) = c.stock;
        carrier->Pickup(*quarryOnMap);
        EXPECT_EQ(Load(), c.load);
        EXPECT_EQ(Stock(0), c.left);
        EXPECT_EQ(carrier->moversTarget, c.load.empty() ? nullptr : &warehouse);
    }
}

TEST_F(ResourceMoveTest, ASecondPickupAddsToTheLoadAndTheLoadGoesToTheLastTarget) {
    // 40 stone from the quarry leave room for 60 of the mine's 90. The carrier has a single
    // target, so the quarry's 40 end up in the camp too.
    Stock(0) = {0, 40};
    Stock(1) = {90};
    carrier->Pickup(*quarryOnMap);
    carrier->Pickup(*mineOnMap);
    EXPECT_EQ(carrier->Carried(), 100) << "the first load is kept; the second fills what is left of 100";
    EXPECT_EQ(Stock(1), (std::vector<int64_t>{30}));
    EXPECT_EQ(carrier->moversTarget, &camp);
    carrier->Pickup(*quarryOnMap);  // full: takes nothing, so the target stays
    EXPECT_EQ(carrier->moversTarget, &camp);

    carrier->Deliver(*warehouseOnMap);
    EXPECT_EQ(carrier->Carried(), 100) << "not its target";
    carrier->Deliver(*campOnMap);
    EXPECT_EQ(carrier->Carried(), 0);
    EXPECT_EQ(Stored(stone), 100);
    EXPECT_EQ(carrier->moversTarget, nullptr);
}

TEST_F(ResourceMoveTest, WhatAFullStorageDoesNotTakeStaysOnTheCarrier) {
    // The limit applies to the sum of stored goods, not to each resource: 10 clay and 50 stone
    // leave room for 10 more, although clay alone would be far below 70.
    Global::itemsAmountMax = 70;
    Global::resources[0].amount = 10;  // clay already stored: 60 free
    Stock(0) = {30, 50};
    const int64_t before = GoodsInTown();
    carrier->Pickup(*quarryOnMap);
    carrier->Deliver(*warehouseOnMap);
    EXPECT_EQ(Stored(stone), 50);
    EXPECT_EQ(Stored(clay), 20) << "10 of the 30 clay fitted";
    EXPECT_EQ(Load(), (std::vector<Goods>{{&clay, 20}}));
    EXPECT_EQ(carrier->moversTarget, &warehouse) << "it delivers the rest on its next visit";
    EXPECT_EQ(GoodsInTown(), before);

    Global::itemsAmountMax = 1000;
    carrier->Deliver(*warehouseOnMap);
    EXPECT_EQ(Stored(clay), 40);
    EXPECT_TRUE(carrier->resources.empty());
    EXPECT_EQ(GoodsInTown(), before);
}

TEST_F(ResourceMoveTest, AWalkPicksUpLeavingABuildingAndDeliversEnteringItsTarget) {
    Stock(0) = {5, 120};
    const int64_t before = GoodsInTown();
    WalkTo({-3, 0});  // into the quarry: nothing to deliver
    EXPECT_EQ(Stock(0), (std::vector<int64_t>{5, 120}));
    // Leaving triggers the pickup: 100 of the 120 stone fill the carrier, and the 5 clay stay.
    WalkTo({0, 0});  // out of it
    EXPECT_EQ(carrier->Carried(), 100);
    EXPECT_EQ(GoodsInTown(), before);
    WalkTo({0, 3});  // through the mine, which has nothing and is not the target
    WalkTo({0, 0});
    EXPECT_EQ(carrier->Carried(), 100);
    WalkTo({3, 0});  // into the warehouse
    EXPECT_EQ(Stored(stone), 100);
    EXPECT_EQ(carrier->Carried(), 0);
    EXPECT_TRUE(warehouseOnMap->arrival->activeSelf());
    EXPECT_EQ(warehouseOnMap->arrival->textRenderer->text, "+100 Stone");
    EXPECT_EQ(GoodsInTown(), before);
}

TEST_F(ResourceMoveTest, AGamePausingOrACarrierOffDutyPutsTheLoadBack) {
    Stock(0) = {5, 20};
    Stock(1) = {30};
    carrier->Pickup(*quarryOnMap);
    carrier->Pickup(*mineOnMap);
    // Both buildings supplied stone, so each portion must remember its origin: 20 go back to the
    // quarry and 30 to the mine.
    scene->SendApplicationPause(true);
    EXPECT_TRUE(carrier->resources.empty());
    EXPECT_EQ(Stock(0), (std::vector<int64_t>{5, 20}));
    EXPECT_EQ(Stock(1), (std::vector<int64_t>{30}));

    carrier->Pickup(*quarryOnMap);
    carrier->gameObject()->SetActive(false);
    // Called explicitly, so this does not show whether switching the figure off returns the load
    // by itself.
    carrier->ReturnLoad();
    EXPECT_EQ(Stock(0), (std::vector<int64_t>{5, 20}));
    WalkTo({-3, 0});
    WalkTo({0, 0});  // leaving the quarry while off duty
    EXPECT_EQ(carrier->Carried(), 0);
    EXPECT_EQ(Stock(0), (std::vector<int64_t>{5, 20}));
}

TEST_F(ResourceMoveTest, TheTicksOwnTransportLeavesABuildingToItsCarriers) {
    Global::buildings[0].level = 1;
    Global::buildings[0].workersTransportation = 1;
    Stock(0) = {0, 40};
    SetCarriedOnMap(0, true);
    ProductionTick(0.1f);
    EXPECT_EQ(Stock(0), (std::vector<int64_t>{0, 40}));
    // The second tick is the control: it shows that the tick would have moved goods, so the
    // unchanged stock above is due to the flag. It also leaves the flag off for later tests.
    SetCarriedOnMap(0, false);
    ProductionTick(0.1f);
    EXPECT_EQ(Stock(0), (std::vector<int64_t>{0, 25})) << "one load of 15 by the tick";
}

TEST(ArrivalTextTest, NamesTheGoodsInTheLanguageOfTheGame) {
    ScriptableResource wood;
    wood.name = "Wood";
    wood.nameEng = "Wood";
    wood.nameRus = "Дерево";
    Global::language = Languages::Eng;
    EXPECT_EQ(ArrivalText(wood, 40), "+40 Wood");
    EXPECT_EQ(ArrivalText(wood, 1500), "+1.50K Wood");
    Global::language = Languages::Rus;
    EXPECT_EQ(ArrivalText(wood, 40), "+40 Дерево");
    // There is no fixture here to restore the global language, so the test does it itself.
    Global::Reset();
}

}  // namespace
