/*
 * Checks how map scene data is read against the buildings that exist: a carriers' path against the
 * map and its storages, a building's target against the known names. The fixture places two
 * buildings in UIBuild::sceneData, and a test builds JSON in memory and hands it to a reader. The
 * outcome shows in two places: the problems collected in the SceneData and what the reader left in
 * its own static sceneData. TearDown empties those statics because they outlive a test.
 */
#include <gtest/gtest.h>

#include "buildings/UIBuild.h"
#include "state/content/SceneData.h"
#include "tests/support/ContentFixture.h"
#include "world/Building.h"
#include "world/MapMotion.h"

namespace {

// A hut at the left and a warehouse at the right of the map.
class MapSceneDataTest : public StateTest {
protected:
    ContentFixture content;
    // content must stay declared above these references, since members are initialised in
    // declaration order.
    ScriptableBuilding& hut = content.Building("Hut");
    ScriptableBuilding& warehouse = content.Building("Warehouse");

    void SetUp() override {
        StateTest::SetUp();
        warehouse.buildingType = BuildingsType::storages;
        content.Install();
        UIBuild::sceneData.buildingsOnScene = {{&hut, {-4, 0}}, {&warehouse, {4, 0}}};
    }
    void TearDown() override {
        UIBuild::sceneData = {};
        Building::sceneData = {};
        MapMotion::sceneData = {};
        StateTest::TearDown();
    }

    static std::vector<std::string> Problems(const SceneData& data) {
        std::vector<std::string> lines;
        for (const ContentProblem& problem : data.problems()) lines.push_back(problem.Line());
        return lines;
    }
    static SceneData::Json Path(const SceneData::Json& points) {
        return {{"home", "Hut"}, {"pathType", "lener"}, {"points", points},
                {"carriers", SceneData::Json::array({{{"startAt", 0}, {"speed", 1}}})}};
    }
};

TEST_F(MapSceneDataTest, APathIsCheckedAgainstTheMapAndTheStorages) {
    const SceneData::Json toWarehouse = SceneData::Json::array({{{"x", -4}, {"y", 0}}, {{"x", 4}, {"y", 0}}});
    const SceneData::Json stopsShort = SceneData::Json::array({{{"x", -4}, {"y", 0}}, {{"x", 1}, {"y", 0}}});
    // The path touches the warehouse before its last point, so the missing-storage problem must
    // not appear beside the off-the-map one.
    const SceneData::Json offTheMap = SceneData::Json::array({{{"x", -4}, {"y", 0}}, {{"x", 4}, {"y", 0}},
                                                              {{"x", 4}, {"y", 12.5}}});
    struct Case {
        const char* name;
        SceneData::Json path;
        std::vector<std::string> problems;
        // Paths kept after reading: a stray point is reported but its path stays, while a path
        // that reaches no storage is dropped. The counts 1, 0, 1 also show that a read replaces
        // the earlier result, as nothing clears it between cases.
        size_t paths;
    };
    const Case cases[] = {
        {"a path from the hut into the warehouse", Path(toWarehouse), {}, 1},
        {"a path that stops short", Path(stopsShort),
         {"scenes/game/MovementSystem.json: paths[0]: the carriers' path reaches no storage"}, 0},
        {"a point off the map", Path(offTheMap),
         {"scenes/game/MovementSystem.json: paths[0].points[2]: (4, 12.5) is off the map"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SceneData data("scenes/game/MovementSystem.json", {{"paths", SceneData::Json::array({c.path})}});
        MapMotion::ReadPaths(data, UIBuild::sceneData.buildingsOnScene);
        EXPECT_EQ(Problems(data), c.problems);
        EXPECT_EQ(MapMotion::sceneData.paths.size(), c.paths);
    }
}

TEST_F(MapSceneDataTest, ATargetMustNameABuilding) {
    SceneData data("scenes/game/Building.json",
                   {{"levelIndex", 5}, {"workers", SceneData::Json::array()},
                    {"targets", {{"Hut", "Warehose"}, {"Warehouse", "Hut"}}}});
    Building::ReadSceneData(data);
    // ASSERT ends the test here on a mismatch, because the next check indexes the first problem.
    ASSERT_EQ(Problems(data).size(), 1u);
    EXPECT_NE(Problems(data)[0].find("targets.Hut: no building named \"Warehose\""), std::string::npos)
        << Problems(data)[0];
    EXPECT_EQ(Building::sceneData.targets.count("Hut"), 0u);
    EXPECT_EQ(Building::sceneData.targets.at("Warehouse"), "Hut");
}

}  // namespace
