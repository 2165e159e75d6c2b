/*
 * Feeds small JSON documents to the ReadSceneData functions of the build, hero and boost screens,
 * then checks each screen's static sceneData and the problems the SceneData has gathered. Names in
 * the JSON resolve to the content installed by the fixture, so results are compared by address
 * with its own assets. A bad entry is expected as a recorded problem, not as an exception.
 */
#include <gtest/gtest.h>

#include <string>

#include "buildings/UIBuild.h"
#include "heroes/UIPeoples.h"
#include "rewards/UIBoosts.h"
#include "state/content/SceneData.h"
#include "tests/support/ContentFixture.h"

namespace {

class ScreenSceneDataTest : public StateTest {
protected:
    // Declared before the references below, which are initialised from it in order of declaration.
    ContentFixture content;
    ScriptableBuilding& camp = content.Building("Camp");
    ScriptableBuilding& mine = content.Building("Mine");
    ScriptablePeople& martha = content.Hero("Martha Quill");
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableBoost& breakfast = content.Boost("Hearty Breakfast");
    ScriptableBoost& watch = content.Boost("Pocket Watch");

    void SetUp() override {
        StateTest::SetUp();
        content.Install();
    }
    void TearDown() override {
        // The screens' data is static and points into content, which dies with the fixture;
        // emptying it here keeps dangling pointers from the next test.
        UIBuild::sceneData = {};
        UIPeoples::sceneData = {};
        UIBoosts::sceneData = {};
        StateTest::TearDown();
    }
    // Gives every problem as "field: message" in recorded order, so comparing the whole list also
    // catches an extra problem.
    static std::vector<std::string> Lines(const SceneData& data) {
        std::vector<std::string> lines;
        for (const ContentProblem& problem : data.problems())
            lines.push_back(problem.field + ": " + problem.message);
        return lines;
    }
};

TEST_F(ScreenSceneDataTest, TheBuildScreenReadsItsListGatesAndMapPlaces) {
    SceneData data("UIBuild.json", SceneData::Json::parse(R"({
        "buildings": ["Camp", "Mine"],
        "accessToMiningBuildins": {"item": "Camp", "requiredBuildingLevel": 2},
        "accessToStoragesBuildins": null,
        "accessToFactorysBuildins": {"item": null, "requiredBuildingLevel": 0},
        "buildingsOnScene": [{"building": "Mine", "x": 1.5, "y": -2}]
    })"));
    UIBuild::ReadSceneData(data);
    EXPECT_TRUE(data.problems().empty()) << testing::PrintToString(Lines(data));
    const UIBuildSceneData& read = UIBuild::sceneData;
    EXPECT_EQ(read.buildings, (std::vector<const ScriptableBuilding*>{&camp, &mine}));
    EXPECT_EQ(read.accessToMiningBuildins.item, &camp);
    EXPECT_EQ(read.accessToMiningBuildins.requiredBuildingLevel, 2);
    // A gate written as null and one whose item is null both read as no item.
    EXPECT_EQ(read.accessToStoragesBuildins.item, nullptr);
    EXPECT_EQ(read.accessToFactorysBuildins.item, nullptr);
    ASSERT_EQ(read.buildingsOnScene.size(), 1u);
    EXPECT_EQ(read.buildingsOnScene[0].building, &mine);
    EXPECT_EQ(read.buildingsOnScene[0].position, (Vec2{1.5f, -2}));
}

TEST_F(ScreenSceneDataTest, FaultsNameTheKey) {
    struct Case {
        const char* component;
        const char* json;
        const char* line;
    };
    // Each case holds a single fault among otherwise well-formed keys, so exactly one line is
    // expected: a gate without its level, a text for x, a resource among the heroes, a colour that
    // is not in hex form. List faults carry the index from 0, so "Wood" in second place is
    // peoples[1].
    const Case cases[] = {
        {"UIBuild",
         R"({"buildings": [], "accessToMiningBuildins": {"item": "Camp"}, "accessToStoragesBuildins": null,
             "accessToFactorysBuildins": null, "buildingsOnScene": []})",
         "accessToMiningBuildins: must be {\"item\": building name or null, \"requiredBuildingLevel\": whole "
         "number}"},
        {"UIBuild",
         R"({"buildings": [], "accessToMiningBuildins": null, "accessToStoragesBuildins": null,
             "accessToFactorysBuildins": null, "buildingsOnScene": [{"building": "Camp", "x": "left", "y": 0}]})",
         "buildingsOnScene[0]: must be {\"building\": name, \"x\": number, \"y\": number}"},
        {"UIPeoples",
         R"({"showRarity": true, "startSpeed": 0.2, "peoples": ["Martha Quill", "Wood"],
             "rarityColors": {"normal": "#9aa3ad", "rare": "#4f8fd6", "legendary": "#e8b923"}})",
         "peoples[1]: \"Wood\" is not a hero"},
        {"UIPeoples",
         R"({"showRarity": true, "startSpeed": 0.2, "peoples": [], "rarityColors": {"normal": "#9aa3ad", "rare": "blue",
             "legendary": "#e8b923"}})",
         "rarityColors.rare: must be a colour \"#rrggbb\" or \"#rrggbbaa\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        SceneData data(std::string(c.component) + ".json", SceneData::Json::parse(c.json));
        if (std::string(c.component) == "UIBuild")
            UIBuild::ReadSceneData(data);
        else
            UIPeoples::ReadSceneData(data);
        EXPECT_EQ(Lines(data), std::vector<std::string>{c.line});
    }
    // Legendary sits at index 2 and is #e8b923 in both UIPeoples cases, so it holds after the last
    // one although "rare" was refused there. The bytes are 232, 185 and 35 over 255, and six
    // digits without an alpha pair read as alpha 1.
    EXPECT_EQ(UIPeoples::sceneData.rarityColors[2], (Color{0xe8 / 255.0f, 0xb9 / 255.0f, 0x23 / 255.0f, 1}));
}

TEST_F(ScreenSceneDataTest, TheBoostsScreenKeepsItsOrderAndLeavesOutWhatIsNoBoost) {
    SceneData data("UIBoosts.json",
                   SceneData::Json::parse(R"({"boosts": ["Pocket Watch", "Wood", "Hearty Breakfast"]})"));
    UIBoosts::ReadSceneData(data);
    EXPECT_EQ(Lines(data), std::vector<std::string>{"boosts[1]: \"Wood\" is not a boost"});
    // "Wood" exists, but as a resource, so it is reported and dropped and the list closes up:
    // three names give two boosts. The order is that of the JSON, watch first, not that in which
    // the fixture made them.
    EXPECT_EQ(UIBoosts::sceneData.boosts, (std::vector<const ScriptableBoost*>{&watch, &breakfast}));
}

}  // namespace
