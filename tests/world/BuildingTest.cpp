/*
 * Checks how a building looks on the map as its saved record changes. The tests write level, time
 * and stock into a record, some of them in Global::buildings, and then either ask
 * MapPictureForStage directly or run one engine frame and read the picture, name, countdown badge,
 * worker figures and full mark off the map object. Content has to be set up and installed before
 * the scene and its buildings are made, since the buildings are created from it.
 */
#include "world/Building.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "state/Formatting.h"
#include "state/Global.h"
#include "tests/support/ContentFixture.h"

namespace {

class BuildingOnMapTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableBuilding& house = content.Building("House");
    const Sprite* burn = content.Picture("burn.png");
    const Sprite* start = content.Picture("start.png");
    const Sprite* middle = content.Picture("middle.png");
    const Sprite* end = content.Picture("end.png");

    void SetUp() override {
        StateTest::SetUp();
        // The first construction takes 100 s, so the seconds left in a record also read as the
        // percentage still to go.
        house.buildTime = {100, 1};
        house.spriteBurn = burn;
        house.startOfConstruction = start;
        house.middleOfConstruction = middle;
        house.endOfConstruction = end;
    }
};

TEST_F(BuildingOnMapTest, ThePictureFollowsTheStageOfTheBuilding) {
    struct Case {
        const char* stage;
        int32_t level;
        bool building;
        float time;
        bool cleared;
        const Sprite* expected;
    };
    // 61 s left is 39 % done and 59 s left is 41 %, one on each side of the point where the middle
    // picture takes over. A building being upgraded keeps its finished picture.
    const Case cases[] = {
        {"rubble", 0, false, 0, false, burn},        {"cleared plot", 0, false, 0, true, EmptyPlotPicture()},
        {"just started", 0, true, 61, true, start}, {"past 40 %", 0, true, 59, false, middle},
        {"built", 1, false, 0, false, end},          {"upgrading", 2, true, 10, false, end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Buildings record;
        record.level = c.level;
        // In these records buildComplete is true while construction is running, and time is what
        // is left of it.
        record.buildComplete = c.building;
        record.time = c.time;
        EXPECT_EQ(MapPictureForStage(house, record, c.cleared), c.expected);
    }
    house.middleOfConstruction = nullptr;
    Buildings late;
    late.buildComplete = true;
    // 95 % done, far past the point where a middle picture would be due.
    late.time = 5;
    EXPECT_EQ(MapPictureForStage(house, late, false), start) << "no middle picture: the start one throughout";
}

TEST_F(BuildingOnMapTest, TheObjectShowsItsPictureAndNameAndIsFoundByTaps) {
    house.nameRus = "Дом";
    content.Install();
    Engine::Reset();
    Scene& scene = Engine::NewScene("Game");
    Building& building = CreateBuildingOnMap(scene, {&house, {3, -2}});
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(building.indexInGlobalList, 0);
    EXPECT_EQ(building.gameObject()->spriteRenderer->sprite, burn);
    EXPECT_EQ(building.label->textRenderer->text, "House");
    // The tapped point lies half a unit right of and above the building's position and must still
    // hit its collider.
    EXPECT_EQ(scene.world().Raycast({3.5f, -1.5f}), building.gameObject()->collider());

    // Only the record and the language change here; the object is not made again, so the next
    // frame has to pick up both.
    Global::buildings[0].level = 1;
    Global::language = Languages::Rus;
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(building.gameObject()->spriteRenderer->sprite, end);
    EXPECT_EQ(building.label->textRenderer->text, "Дом");
    Engine::Reset();
}

TEST(WorkerFiguresTest, OneMoreFigureEveryLevelIndexLevels) {
    struct Case {
        int32_t level;
        int shown;
    };
    // Level 0 shows none; after that it is 1 + level / 5 in whole numbers, up to 3. Level 9 gives
    // 1 + 1 = 2, and level 40 would give 9 but stops at 3.
    const Case cases[] = {{0, 0}, {1, 1}, {4, 1}, {5, 2}, {9, 2}, {10, 3}, {40, 3}};
    for (const Case& c : cases) EXPECT_EQ(WorkerFiguresShown(c.level, 5, 3), c.shown) << "level " << c.level;
}

// A plot under rubble beside the clearing building, and the badge over it.
class PlotBadgeTest : public BuildingOnMapTest {
protected:
    ScriptableBuilding& clearing = content.Building(Building::clearingBuilding);
    ScriptableResource& wood = content.Resource("Wood");
    Building* houseOnMap = nullptr;
    Building* clearingOnMap = nullptr;

    void SetUp() override {
        BuildingOnMapTest::SetUp();
        clearing.buildTime = {40, 1};
        clearing.clearTheAreasForBuildings = true;
        house.minedResources = {{&wood, 100, 1}};
        house.internalStorage = {50, 1};
        content.Install();
        Engine::Reset();
        Scene& scene = Engine::NewScene("Game");
        // The figures' places are static data that must be there while the buildings are created.
        // They are emptied again below so that they don't reach other tests.
        Building::sceneData.workers = {{-1, -1}, {1, -1}, {0, -1}};
        houseOnMap = &CreateBuildingOnMap(scene, {&house, {0, 0}});
        clearingOnMap = &CreateBuildingOnMap(scene, {&clearing, {4, 0}});
        Building::sceneData = {};
    }
    void TearDown() override {
        // The scene goes before the state its buildings show is torn down.
        Engine::Reset();
        BuildingOnMapTest::TearDown();
    }
    // Index 0 is the house and index 1 the clearing building, the order in which the fixtures
    // declare them.
    static Buildings& Record(int index) { return Global::buildings[static_cast<size_t>(index)]; }
    static void Frame() { Engine::Frame(1.0f / 60); }
    std::string BadgeText() const { return houseOnMap->textBuildTime->text; }
    float BarWidth() const { return houseOnMap->progressFill->spriteRenderer->size.x; }
};

TEST_F(PlotBadgeTest, ARubblePlotCountsTheClearingDownAndThenShowsAnEmptyPlot) {
    Frame();
    EXPECT_FALSE(houseOnMap->panelTime->activeSelf());
    EXPECT_EQ(houseOnMap->gameObject()->spriteRenderer->sprite, burn);

    Record(1).buildComplete = true;  // the clearing is being built
    Record(1).time = 30;
    Frame();
    ASSERT_TRUE(houseOnMap->panelTime->activeSelf());
    EXPECT_EQ(BadgeText(), Utils::PrettySeconds(Record(1).time));
    // 30 of 40 s are left, so the bar is 0.25 of its full width of 1.36, which is 0.34.
    EXPECT_NEAR(BarWidth(), 1.36f * 0.25f, 0.01f) << "a quarter of 40 s passed";

    // A clearing building that has reached level 1 and is no longer under construction makes the
    // house's plot count as cleared, though the house's own record has not changed.
    Record(1).buildComplete = false;
    Record(1).level = 1;
    Frame();
    EXPECT_FALSE(houseOnMap->panelTime->activeSelf());
    EXPECT_EQ(houseOnMap->gameObject()->spriteRenderer->sprite, EmptyPlotPicture());

    house.spriteBurn = nullptr;  // a plot without rubble shows no clearing countdown
    Record(1).buildComplete = true;
    Record(1).time = 10;
    Frame();
    EXPECT_FALSE(houseOnMap->panelTime->activeSelf());
}

TEST_F(PlotBadgeTest, EveryConstructionAndUpgradeShowsItsOwnCountdown) {
    struct Case {
        const char* name;
        int32_t level;
        float time;
        float done;
    };
    // Both rows are measured against 100 s: 75 left is 0.25 done, and 10 left is 0.9 done, as the
    // upgrade takes no longer than the first construction.
    const Case cases[] = {{"first construction", 0, 75, 0.25f}, {"upgrade to level 3", 2, 10, 0.9f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Record(0).level = c.level;
        Record(0).buildComplete = true;
        Record(0).time = c.time;
        Frame();
        ASSERT_TRUE(houseOnMap->panelTime->activeSelf());
        EXPECT_EQ(BadgeText(), Utils::PrettySeconds(c.time));
        EXPECT_NEAR(BarWidth(), 1.36f * c.done, 0.01f);
    }
    Record(0).buildComplete = false;
    Frame();
    EXPECT_FALSE(houseOnMap->panelTime->activeSelf());
}

TEST_F(PlotBadgeTest, FiguresGrowWithTheLevelAndAMarkTellsTheStoreIsFull) {
    auto shown = [&] {
        int count = 0;
        for (WorldObject* figure : houseOnMap->workers) count += figure->activeSelf() ? 1 : 0;
        return count;
    };
    Frame();
    EXPECT_EQ(shown(), 0);
    EXPECT_FALSE(houseOnMap->fullMark->activeSelf());
    Record(0).level = 5;
    // The store holds 50 at this level too, so 49 is the last amount without the mark and 50 the
    // first with it.
    Record(0).resources = {49};
    Frame();
    EXPECT_EQ(shown(), 2);
    EXPECT_FALSE(houseOnMap->fullMark->activeSelf());
    Record(0).resources = {50};
    Frame();
    EXPECT_TRUE(houseOnMap->fullMark->activeSelf());
    EXPECT_FALSE(clearingOnMap->fullMark->activeSelf()) << "a building that mines nothing has no store";
}

}  // namespace
