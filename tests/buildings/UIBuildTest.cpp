/*
 * Drives the building screen as a player would, through clicks on interface paths, and checks
 * labels, colors, buttons, camera and the records in Global. Open builds a fresh town and scene
 * and shows the build list; from there a test selects a building, opens its panel, changes records
 * directly and runs a frame so that the screen catches up. The definitions belong to the fixture
 * and outlive each scene, so a change to a building stays in force when Open is called again
 * within one test.
 */
#include "buildings/UIBuild.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/engine/AudioPlayer.h"
#include "platform/engine/Engine.h"
#include "platform/services/DesktopVideoService.h"
#include "rewards/GameADS.h"
#include "session/PlayerHooksInstaller.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ActiveScenePaths.h"
#include "tests/support/ContentFixture.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "ui/ScreenStyle.h"
#include "ui/UIMenu.h"
#include "world/Building.h"

namespace {

constexpr Color red{0.80f, 0.08f, 0.06f, 1};
constexpr Color black{0, 0, 0, 1};

// A town with a cabin that costs wood and builders, a mill that may require a research and the
// quarry, and the building screen over them, with the cabin on the map.
class UIBuildTest : public StateTest, protected ActiveScenePaths {
protected:
    Color TabColor(const std::string& path) { return As<Button>(At(path))->color; }
    ContentFixture content;
    ScriptableResource& coins = content.Coins();
    ScriptableResource& dollars = content.Dollars();
    ScriptableResource& wood = content.Resource("Wood");
    ScriptableBuilding& cabin = content.Building("Cabin");
    ScriptableBuilding& quarry = content.Building("Quarry");
    ScriptableBuilding& mill = content.Building("Mill");
    ScriptableResearch& masonry = content.Research("Masonry");

    void SetUp() override {
        StateTest::SetUp();
        cabin.maxLevel = 3;
        cabin.buildTime = {60, 1};
        cabin.workersNeed = {5, 0};
        cabin.coins = {4, 0};
        // Together with the lines above, a first level costs 100 wood and 5 builders for 60 s, or
        // 4 coins at once.
        cabin.ingredients = {{100, 1, 0, 9, &wood}};
        quarry.buildingType = BuildingsType::mining;
        quarry.maxLevel = 5;
        mill.buildingType = BuildingsType::factorys;
        mill.maxLevel = 2;
        InterfaceFlags::selectedBuilding = nullptr;
        InterfaceFlags::showBuilding = false;
        InterfaceFlags::showBuildingInfo = false;
    }
    void TearDown() override {
        // The scene holds pointers to this fixture's buildings, so it is dropped while they still
        // exist. The flags are global and could otherwise carry a selected building into the next
        // test.
        Engine::Reset();
        InterfaceFlags::selectedBuilding = nullptr;
        InterfaceFlags::showBuilding = false;
        InterfaceFlags::showBuildingInfo = false;
        StateTest::TearDown();
    }

    // Installs the content (a fresh town on later calls), gives the town wood and opens the
    // build list.
    void Open(int64_t woodStored = 500) {
        // The definitions are installed once per test, while the town state and the scene are
        // rebuilt on each call.
        if (!installed) content.Install();
        installed = true;
        Global::Reset();
        // The record lists have to exist before Stored can look up the wood by name.
        Global::CreateNullLists();
        Stored(wood).amount = woodStored;
        Engine::Reset();
        InterfaceFlags::showBuilding = false;
        Scene& scene = Engine::NewScene("Game");
        scene.Add<UIInfo>(scene.canvas().root());
        scene.Add<UIAudio>(effects);
        UIMenu& menu = scene.Add<UIMenu>(scene.canvas().root());
        ui = &scene.Add<UIBuild>(menu);
        scene.Add<PlayerHooksInstaller>();  // as the game scene does
        ui->buildings = {&cabin, &quarry, &mill};
        // Puts the Mining tab behind the cabin; the other tabs get no gate here.
        ui->accessToMiningBuildins = {0, &cabin, 0, 1};
        WorldObject& object = scene.world().Create("Cabin");
        object.position = {4, 6, 0};
        Building& marker = scene.Attach<Building>(object);
        marker.building = &cabin;
        ui->buildingsOnScene = {&marker};
        scene.world().camera.position = {0, 0, -10};
        Frame();
        Click("UIMenu/buttonBuild");
        EXPECT_TRUE(InterfaceFlags::showBuilding);
    }
    void RunSeconds(float seconds) {
        // Ten frames of 0.1 s per second, with a remainder below one frame dropped.
        for (int i = 0; i < static_cast<int>(seconds * 10); ++i) Frame(0.1f);
    }
    // Selects the cabin in the list and opens its build/upgrade panel.
    void OpenCabinPanel() {
        // Index 0 counts within the open tab, so this reaches the cabin only while its tab is the
        // one shown.
        Click("UIBuild/content/0/button");
        Click("UIBuild/buttonInfoBuild");
    }

    Buildings& Record(const ScriptableBuilding& building) {
        return Global::buildings[Global::FindBuildingIndexInGlobalList(building.name)];
    }
    Resource& Stored(const ScriptableItem& item) {
        return Global::resources[Global::FindResourceIndexInGlobalList(item.name)];
    }

    SilentAudioPlayer effects;
    // Points into the current scene and is set again by Open; it must not be used after
    // Engine::Reset.
    UIBuild* ui = nullptr;
    bool installed = false;
};

// Each case starts from a panel where Apply is enabled, breaks one condition and runs one frame.
// The numbers sit just past the edge: 4 free workers where 5 are needed, and 99 wood where 100 are
// needed.
TEST_F(UIBuildTest, ApplyIsInteractableOnlyWhileEveryConditionHolds) {
    struct Case {
        std::string condition;
        std::function<void()> spoil;
        std::string redLabel;  // the label that turns red, when the condition has one
    };
    const Case cases[] = {
        {"too few free workers", [] { Global::inhabitantsCurrent = 4; },
         "UIBuild/text_BuildUpgrade_WorkersValue"},
        {"too little wood", [this] { Stored(wood).amount = 99; }, "UIBuild/contentIngredients/0/textValue"},
        {"research missing",
         [this] {
             cabin.requiredResearches = {{0, &masonry, 1}};
         },
         "UIBuild/contentResearch/0/textValue"},
        {"building missing",
         [this] {
             cabin.requiredBuildings = {{1, &quarry, 1, 2}};
         },
         "UIBuild/contentBuildings/0/textValue"},
        {"at the top level", [this] { Record(cabin).level = 3; }, ""},
        {"construction running",
         [this] {
             Record(cabin).buildComplete = true;
             Record(cabin).time = 30;
         },
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.condition);
        // Two of the cases add requirements to the cabin itself, which Open does not undo, so they
        // are cleared before the next case.
        cabin.requiredResearches.clear();
        cabin.requiredBuildings.clear();
        Open();
        OpenCabinPanel();
        // Without this check a button that was disabled for some other reason would let the case
        // pass.
        EXPECT_TRUE(Interactable("UIBuild/buttonBuildUpgradeApply"));
        c.spoil();
        Frame();
        EXPECT_FALSE(Interactable("UIBuild/buttonBuildUpgradeApply"));
        if (!c.redLabel.empty()) {
            EXPECT_EQ(As<Text>(At(c.redLabel))->color, red);
        }
    }
}

// Selecting the cabin at (4, 6) puts the camera below it by selectedCameraDrop times the zoom of
// 5, which leaves the building above the panel. Once Apply closes the screen, the camera is
// centered on the cabin again and keeps its depth of -10.
TEST_F(UIBuildTest, BuildingFromThePanelStartsTheCountdownAndMovesTheCameraThenCompletes) {
    Open();
    Click("UIBuild/content/0/button");
    EXPECT_TRUE(InterfaceFlags::showBuildingInfo);
    Camera& camera = Engine::ActiveScene()->world().camera;
    EXPECT_FLOAT_EQ(camera.orthographicSize, 5) << "the player's zoom stays";
    EXPECT_EQ(camera.position.x, 4);
    EXPECT_FLOAT_EQ(camera.position.y, 6 - UIBuild::selectedCameraDrop * 5)
        << "the building above the info panel";
    Click("UIBuild/buttonInfoBuild");
    EXPECT_EQ(TextAt("UIBuild/text_BuildUpgrade_LevelValue"), "1");
    EXPECT_EQ(TextAt("UIBuild/text_BuildUpgrade_TimeValue"), "1m");
    EXPECT_EQ(TextAt("UIBuild/contentIngredients/0/textValue"), "100 / 500");
    EXPECT_EQ(TextAt("UIBuild/buttonBuildUpgradeApply"), "Build");

    Click("UIBuild/buttonBuildUpgradeApply");
    const Buildings& record = Record(cabin);
    EXPECT_TRUE(record.buildComplete);
    EXPECT_EQ(record.workersBuild, 5);
    EXPECT_EQ(Stored(wood).amount, 400);
    EXPECT_FALSE(InterfaceFlags::showBuilding);
    EXPECT_FALSE(InterfaceFlags::showBuildingInfo);
    EXPECT_EQ(InterfaceFlags::selectedBuilding, nullptr);
    EXPECT_FALSE(At("UIBuild/panelBuildUpgrade")->activeSelf());
    EXPECT_EQ(camera.position, (Vec3{4, 6, -10}));

    // One second more than the build time, because completion comes in a frame after the countdown
    // has run out and the 0.1 s steps add rounding.
    RunSeconds(61);
    EXPECT_EQ(record.level, 1);
    EXPECT_FALSE(record.buildComplete);
    EXPECT_EQ(TextAt("UIInfo/text"), "Completed construction of the Cabin");
}

// The panel and the list read the same record but format it differently: the panel shows the step
// 2->3 and fractions of a second, the list shows level 2 of 3 and whole seconds. With no videos
// left, the advertising panels disappear.
TEST_F(UIBuildTest, ThePanelsFollowARunningUpgrade) {
    Open();
    Record(cabin).level = 2;
    Record(cabin).buildComplete = true;
    Record(cabin).time = 90.4f;
    Record(cabin).adsAmount = 2;
    OpenCabinPanel();
    EXPECT_EQ(TextAt("UIBuild/textLevelValue"), "2->3");
    // Just the first six characters are compared, since the digits after the point change as
    // frames pass.
    EXPECT_EQ(TextAt("UIBuild/textTimeValue").substr(0, 6), "1m 30.") << "the countdown runs";
    EXPECT_EQ(TextAt("UIBuild/text_BuildUpgrade_LevelValue"), "Under construction");
    EXPECT_TRUE(Shown("UIBuild/panelBuildAds"));
    EXPECT_EQ(TextAt("UIBuild/content/0/textLevel"), "2/3");
    EXPECT_TRUE(Shown("UIBuild/content/0/panelTime"));
    EXPECT_EQ(TextAt("UIBuild/content/0/panelTime/textTime"), "1m 30s");
    Record(cabin).adsAmount = 0;
    Frame();
    EXPECT_FALSE(Shown("UIBuild/panelBuildAds"));
    EXPECT_FALSE(Shown("UIBuild/panelADS"));
}

// The countdown goes on while the video plays, so the expected time loses both the seconds played
// and the cut of 0.15 * 60 = 9. The 50 s at the start must outlast warm-up, video and cut
// together, or the upgrade would finish first.
TEST_F(UIBuildTest, AWatchedVideoShortensTheSelectedConstruction) {
    InstallAdvertisingService(std::make_unique<DesktopVideoService>());
    Open();
    Engine::ActiveScene()->Add<GameADS>();
    Record(cabin).level = 1;
    Record(cabin).buildComplete = true;
    Record(cabin).time = 50;
    Record(cabin).adsAmount = 2;
    OpenCabinPanel();
    EXPECT_FALSE(Interactable("UIBuild/buttonBuildADS")) << "no video ready yet";
    RunSeconds(DesktopVideoService::warmUpSeconds + 0.5f);
    const float before = Record(cabin).time;
    Click("UIBuild/buttonBuildADS");
    RunSeconds(DesktopVideoService::videoSeconds + 0.5f);
    EXPECT_EQ(Record(cabin).adsAmount, 1);
    const float played = DesktopVideoService::videoSeconds + 0.5f;
    EXPECT_NEAR(Record(cabin).time, before - played - 9, 0.1f)
        << "the video cuts 15 % of the 60 s build time";
    // The service is installed globally, so it is removed here to keep it out of later tests.
    InstallAdvertisingService(nullptr);
}

// The price of 4 is taken from 10 coins and leaves 6. The wood stays untouched and no countdown
// starts: the level is there right after the click.
TEST_F(UIBuildTest, CoinsCompleteAtOnceWhenTheTownHasThem) {
    Open();
    OpenCabinPanel();
    EXPECT_EQ(TextAt("UIBuild/buttonBuildUpgradeShop"), "4");
    EXPECT_FALSE(Interactable("UIBuild/buttonBuildUpgradeShop")) << "no coins yet";
    Stored(coins).amount = 10;
    Frame();
    Click("UIBuild/buttonBuildUpgradeShop");
    EXPECT_EQ(Record(cabin).level, 1);
    EXPECT_EQ(Stored(coins).amount, 6);
    EXPECT_EQ(Stored(wood).amount, 500) << "coins pay for everything";
    EXPECT_EQ(TextAt("UIInfo/text"), "Completed construction of the Cabin");
    EXPECT_FALSE(InterfaceFlags::showBuilding) << "a first level moves the camera to it";

    cabin.canBuildForCoins = false;
    // The purchase closed the screen, so it is opened again by hand before the panel can be
    // reached.
    InterfaceFlags::showBuilding = true;
    Frame();
    OpenCabinPanel();
    EXPECT_FALSE(Shown("UIBuild/buttonBuildUpgradeShop"));
}

// The list holds only buildings of the open tab, hence one child although three buildings are
// known to the screen. The gate is read again as frames run, so raising the cabin to level 1 opens
// the Mining tab without reopening the screen.
TEST_F(UIBuildTest, TabsOpenWhenTheirGateBuildingIsBuilt) {
    Open();
    EXPECT_EQ(TabColor("UIBuild/buttonSocial"), ScreenStyle::selectedColor) << "the tab in use";
    EXPECT_FALSE(Interactable("UIBuild/buttonMining")) << "the cabin is not built";
    EXPECT_EQ(TextAt("UIBuild/buttonMining/textUnlock"), "needs Cabin");
    EXPECT_TRUE(Interactable("UIBuild/buttonFactorys")) << "a tab without a gate";
    EXPECT_EQ(TabColor("UIBuild/buttonFactorys"), ScreenStyle::tabColor);
    EXPECT_EQ(At("UIBuild/content")->childCount(), 1u);
    EXPECT_EQ(TextAt("UIBuild/content/0/textName"), "Cabin");
    EXPECT_FALSE(Shown("UIBuild/content/0/redPrompt"));
    Record(cabin).showRedPrompt = true;
    Frame();
    EXPECT_TRUE(Shown("UIBuild/content/0/redPrompt")) << "a quest points at the cabin";

    Record(cabin).level = 1;
    Frame();
    Click("UIBuild/buttonMining");
    EXPECT_EQ(ui->operatingMode, BuildingsType::mining);
    EXPECT_EQ(TextAt("UIBuild/content/0/textName"), "Quarry");
    EXPECT_EQ(TabColor("UIBuild/buttonSocial"), ScreenStyle::tabColor);
    EXPECT_EQ(TabColor("UIBuild/buttonMining"), ScreenStyle::selectedColor);
    EXPECT_FALSE(Shown("UIBuild/buttonMining/textUnlock"));
}

// The flag does not hide the cabin after its first level: at 2 of 3 it can still be upgraded and
// stays listed, and it goes only when the top level is reached.
TEST_F(UIBuildTest, ABuildingShownUntilBuiltLeavesTheListAtItsTopLevel) {
    cabin.dontShowAfterBuild = true;
    Open();
    Record(cabin).level = 2;
    Frame();
    EXPECT_EQ(At("UIBuild/content")->childCount(), 1u);
    Record(cabin).level = 3;
    Frame();
    EXPECT_EQ(At("UIBuild/content")->childCount(), 0u);
}

// The ingredient label gives the need first and the stock second, so 50 / 20 is short by 30. The
// same open panel is then checked again after the records change.
TEST_F(UIBuildTest, RequirementRowsAreBlackWhenMetAndRedOtherwise) {
    mill.requiredResearches = {{0, &masonry, 2}};
    mill.requiredBuildings = {{1, &quarry, 1, 1}};
    mill.ingredients = {{50, 1, 0, 9, &wood}};
    Open(20);
    Click("UIBuild/buttonFactorys");
    Click("UIBuild/content/0/button");
    Click("UIBuild/buttonInfoBuild");
    EXPECT_EQ(TextAt("UIBuild/contentResearch/0/textName"), "Masonry");
    EXPECT_EQ(TextAt("UIBuild/contentResearch/0/textValue"), "Level 2");
    EXPECT_EQ(TextAt("UIBuild/contentBuildings/0/textValue"), "Level 1");
    EXPECT_EQ(TextAt("UIBuild/contentIngredients/0/textValue"), "50 / 20");
    for (const char* row : {"contentResearch", "contentBuildings", "contentIngredients"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(As<Text>(At(std::string("UIBuild/") + row + "/0/textValue"))->color, red);
    }

    // Each requirement is now met exactly. A stock equal to the need is enough here, and the
    // language change reaches the open panel in the same frame.
    Global::researches[Global::FindResearchIndexInGlobalList("Masonry")].level = 2;
    Record(quarry).level = 1;
    Stored(wood).amount = 50;
    Global::language = Languages::Rus;
    Frame();
    EXPECT_EQ(TextAt("UIBuild/contentResearch/0/textName"), "Masonry (ru)");
    EXPECT_EQ(TextAt("UIBuild/contentResearch/0/textValue"), "Уровень 2");
    for (const char* row : {"contentResearch", "contentBuildings", "contentIngredients"}) {
        SCOPED_TRACE(row);
        EXPECT_EQ(As<Text>(At(std::string("UIBuild/") + row + "/0/textValue"))->color, black);
    }
    EXPECT_TRUE(Interactable("UIBuild/buttonBuildUpgradeApply"));

    Click("UIBuild/contentBuildings/0/button");
    EXPECT_EQ(InterfaceFlags::selectedBuilding, &quarry) << "a required building's row selects it";
}

// At level 1 the quarry stores 100, and the next level doubles that, so the row reads 100 -> 200.
// The cabin, which is not a mining building, gets no such row.
TEST_F(UIBuildTest, CapacityRowShowsOnlyForMiningBuildings) {
    quarry.internalStorage = {100, 2};
    Open();
    // Needed for the gate as well: with the cabin at level 0 the click on the Mining tab below
    // would have no effect.
    Record(cabin).level = 1;
    Record(quarry).level = 1;
    OpenCabinPanel();
    EXPECT_FALSE(Shown("UIBuild/text_BuildUpgrade_Capacity"));
    EXPECT_EQ(TextAt("UIBuild/text_BuildUpgrade_CapacityValue"), "");
    Click("UIBuild/buttonBuildUpgradeClose");
    Click("UIBuild/buttonMining");
    Click("UIBuild/content/0/button");
    Click("UIBuild/buttonInfoBuild");
    EXPECT_EQ(TextAt("UIBuild/text_BuildUpgrade_CapacityValue"), "100 -> 200");
}

}  // namespace
