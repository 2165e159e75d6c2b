#include "world/Building.h"

#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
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
    const Case cases[] = {
        {"rubble", 0, false, 0, false, burn},        {"cleared plot", 0, false, 0, true, start},
        {"just started", 0, true, 61, false, start}, {"past 40 %", 0, true, 59, false, middle},
        {"built", 1, false, 0, false, end},          {"upgrading", 2, true, 10, false, end},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stage);
        Buildings record;
        record.level = c.level;
        record.buildComplete = c.building;
        record.time = c.time;
        EXPECT_EQ(MapPictureForStage(house, record, c.cleared), c.expected);
    }
    house.middleOfConstruction = nullptr;
    Buildings late;
    late.buildComplete = true;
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
    EXPECT_EQ(scene.world().Raycast({3.5f, -1.5f}), building.gameObject()->collider());

    Global::buildings[0].level = 1;
    Global::language = Languages::Rus;
    Engine::Frame(1.0f / 60);
    EXPECT_EQ(building.gameObject()->spriteRenderer->sprite, end);
    EXPECT_EQ(building.label->textRenderer->text, "Дом");
    Engine::Reset();
}

}  // namespace
