/*
 * Drives the map camera with made-up mouse, wheel and touch input and checks where it ends up and
 * which screens a tap opens. Input is queued first and takes effect in the next Frame, so a press,
 * a move and a release each get a frame of their own. The fixture joins the controller to the real
 * build screen and menu, and the tests read the outcome from the camera, the panels and the static
 * InterfaceFlags. The last test needs no scene: it loads the game's own limits from the assets and
 * clamps a bare camera against them.
 */
#include "world/CameraExtended.h"

#include <gtest/gtest.h>

#include <memory>

#include "buildings/UIBuild.h"
#include "platform/base/Input.h"
#include "session/GameScene.h"
#include "session/GameSceneData.h"
#include "state/Global.h"
#include "state/InterfaceFlags.h"
#include "tests/support/ContentFixture.h"
#include "tests/support/GameScreensScene.h"
#include "ui/WidgetHelpers.h"
#include "world/Building.h"
#include "world/Map.h"

namespace {

// A managed sawmill right of the centre and an unmanaged shed left of it, under the game's
// screens, seen by a camera of size 5 at the origin.
class CameraExtendedTest : public StateTest {
protected:
    ContentFixture content;
    ScriptableBuilding& sawmill = content.Building("Sawmill");
    ScriptableBuilding& shed = content.Building("Shed");
    std::unique_ptr<GameScreensScene> screens;
    CameraExtended* controller = nullptr;
    Camera* camera = nullptr;

    // At size 5 the 960 pixels of height show 10 units, 96 pixels to a unit, with the middle at
    // (270, 480). So x = 378 is (378 - 270) / 96 = 1.125. These points hold only while the camera
    // is at the origin with size 5.
    static constexpr Vec2 onSawmill{378, 480};  // world (1.125, 0)
    static constexpr Vec2 onShed{162, 480};     // world (-1.125, 0)
    static constexpr Vec2 onGround{270, 300};

    void SetUp() override {
        StateTest::SetUp();
        sawmill.managedWorkers = true;
        content.Install();
        // Closest zoom 1 and farthest 10, then the left, right, top and bottom limits of the
        // camera's centre at the farthest zoom. It is static, so it is set before the controller
        // is made and emptied in TearDown.
        CameraExtended::sceneData = {1, 10, -4, 4, 2, -1};
        screens = std::make_unique<GameScreensScene>();
        Scene& scene = *Engine::ActiveScene();
        // The order matters: the tests reach the sawmill's record as Global::buildings[0] and the
        // shed's as Global::buildings[1].
        CreateBuildingOnMap(scene, {&sawmill, {1.4f, 0}});
        CreateBuildingOnMap(scene, {&shed, {-1.4f, 0}});
        camera = &scene.world().camera;
        camera->position = {0, 0, -10};
        camera->orthographicSize = 5;
        controller = &scene.Add<CameraExtended>(*camera);
        // Connects taps on the map to the build screen and the menu, which the tap tests below
        // rely on.
        GameScene::ConnectMapTaps(*controller, *screens->build, *screens->menu);
        Frame();
    }
    void TearDown() override {
        // The screens and their scene were made after the state was set up, so they go before it
        // is torn down.
        screens.reset();
        CameraExtended::sceneData = {};
        StateTest::TearDown();
    }

    void Frame() { Engine::Frame(1.0f / 60); }
    // Presses and releases at one point in separate frames, then waits for the panels, so callers
    // can check right away what is shown.
    void Tap(Vec2 point) {
        Input::PushMouseButton(0, true, point);
        Frame();
        Input::PushMouseButton(0, false, point);
        Settle();
    }
    // Screens slide in or out over a few frames.
    void Settle() {
        for (int frame = 0; frame < 30; ++frame) Frame();
    }
    // Sets all ten flags to one value, so that a later check can tell which of them a tap has
    // changed.
    static void SetAllScreenFlags(bool value) {
        for (bool* flag : {&InterfaceFlags::showTownInfo, &InterfaceFlags::showTownResources,
                           &InterfaceFlags::showTownInstruments, &InterfaceFlags::showTownQuests,
                           &InterfaceFlags::showBuilding, &InterfaceFlags::showBuildingInfo,
                           &InterfaceFlags::showResearchPanel, &InterfaceFlags::showHeroes,
                           &InterfaceFlags::showShop, &InterfaceFlags::showBoosts})
            *flag = value;
    }
    bool ManagePanelShown() { return screens->Shown("UIBuild/panelBuildingManage"); }
};

TEST_F(CameraExtendedTest, LimitsWidenAsThePlayerZoomsIn) {
    struct Case {
        float size;
        Vec3 from;
        Vec3 expected;
    };
    // Limits grow by 1 in height and 0.56 in width for each unit of size below 10. At size 7.25
    // that is 2.75 units: -1 - 2.75 = -3.75 and -4 - 2.75 * 0.56 = -5.54. The edge of the view
    // thus stays put: the top is 2 + 10 = 12 at size 10 and 3 + 9 = 12 at size 9. The last row
    // lies within the limits and must not be moved.
    const Case cases[] = {
        {10, {100, 100, -10}, {4, 2, -10}},          {10, {-100, -100, -10}, {-4, -1, -10}},
        {9, {100, 100, -10}, {4.56f, 3, -10}},       {9, {-100, -100, -10}, {-4.56f, -2, -10}},
        {9.5f, {100, 100, -10}, {4.28f, 2.5f, -10}}, {7.25f, {-100, -100, -10}, {-5.54f, -3.75f, -10}},
        {10, {1.5f, 0.5f, -10}, {1.5f, 0.5f, -10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "size " << c.size << " from " << c.from.x << "," << c.from.y);
        camera->orthographicSize = c.size;
        camera->position = c.from;
        Frame();
        EXPECT_NEAR(camera->position.x, c.expected.x, 1e-4);
        EXPECT_NEAR(camera->position.y, c.expected.y, 1e-4);
        EXPECT_EQ(camera->position.z, c.expected.z);
    }
}

TEST_F(CameraExtendedTest, WheelAndPinchZoomWithinTheRange) {
    struct Case {
        float wheel;
        float expected;
    };
    // One wheel step changes the size by 1, and forward brings the map closer: 5 - 1 = 4 and 5 + 2
    // = 7. The two large values stop at the ends of the range, 1 and 10.
    const Case cases[] = {{1, 4}, {-2, 7}, {100, 1}, {-100, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.wheel);
        camera->orthographicSize = 5;
        Input::PushWheel(c.wheel);
        Frame();
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.expected);
    }

    // Spreading two fingers by 100 pixels comes 1 closer.
    camera->orthographicSize = 5;
    // The fingers start 100 pixels apart and end 200 apart. The frame in between lets the
    // controller see the starting distance.
    Input::PushTouch(1, TouchPhase::Began, {200, 300});
    Input::PushTouch(2, TouchPhase::Began, {300, 300});
    Frame();
    Input::PushTouch(2, TouchPhase::Moved, {400, 300});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
}

TEST_F(CameraExtendedTest, ADragKeepsTheGrabbedPointUnderThePointer) {
    // Taken before the press, while the camera is still at rest. Every later step is compared with
    // this one point, so small errors that add up from move to move would show.
    const Vec3 grabbed = camera->ScreenToWorldPoint(onGround);
    Input::PushMouseButton(0, true, onGround);
    Frame();
    for (Vec2 point : {Vec2{300, 350}, Vec2{200, 250}, Vec2{250, 330}}) {
        Input::PushMouseMove(point);
        Frame();
        const Vec3 under = camera->ScreenToWorldPoint(point);
        EXPECT_NEAR(under.x, grabbed.x, 1e-4);
        EXPECT_NEAR(under.y, grabbed.y, 1e-4);
    }
    EXPECT_EQ(camera->position.z, -10);
    Input::PushMouseButton(0, false, {250, 330});
    Frame();
    EXPECT_FALSE(ManagePanelShown()) << "a drag is no tap";
}

TEST_F(CameraExtendedTest, TheFingerLeftAfterAPinchGrabsTheMapWhereItIs) {
    Input::PushTouch(1, TouchPhase::Began, {200, 300});
    Input::PushTouch(2, TouchPhase::Began, {300, 300});
    Frame();
    // The world point under the second finger, which stays down when the first one lifts.
    const Vec3 grabbed = camera->ScreenToWorldPoint({300, 300});
    Input::PushTouch(1, TouchPhase::Ended, {200, 300});
    // The remaining finger rests here before it moves, so the map must be grabbed anew at its
    // place. A grab kept from the first finger or from the pinch would make the map jump and leave
    // another point under it.
    Frame();
    Frame();
    Input::PushTouch(2, TouchPhase::Moved, {350, 350});
    Frame();
    const Vec3 under = camera->ScreenToWorldPoint({350, 350});
    EXPECT_NEAR(under.x, grabbed.x, 1e-4);
    EXPECT_NEAR(under.y, grabbed.y, 1e-4);
}

TEST_F(CameraExtendedTest, ATapOpensABuiltManagedBuildingOrTheBuildScreenAtAPlotAndClosesScreensOtherwise) {
    enum class Opens { manager, buildScreen, nothing };
    struct Case {
        const char* what;
        Vec2 point;
        int32_t sawmillLevel;
        bool sawmillListed;
        Opens opens;
    };
    // Rows two and three differ only in whether the build list holds the sawmill: with it, the
    // plot opens the build screen, without it, the tap counts as one on nothing.
    const Case cases[] = {
        {"the built sawmill", onSawmill, 1, true, Opens::manager},
        {"the sawmill's plot", onSawmill, 0, true, Opens::buildScreen},
        {"a plot of a building the build list does not offer", onSawmill, 0, false, Opens::nothing},
        {"a built building with nothing to manage", onShed, 1, true, Opens::nothing},
        {"empty ground", onGround, 1, true, Opens::nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Global::buildings[0].level = c.sawmillLevel;
        // The shed is always built, so what keeps it from opening is that it has no managed
        // workers.
        Global::buildings[1].level = 1;
        UIBuild::singleton->buildings.clear();
        if (c.sawmillListed) UIBuild::singleton->buildings.push_back(&sawmill);
        // Opens the town panel so that there is a screen for the tap to close.
        screens->menu->OnClickButtonTown();
        Frame();
        SetAllScreenFlags(true);
        // The opposite of the other flags: a tap that opens nothing must turn this one on and the
        // other nine off.
        InterfaceFlags::showBoosts = false;
        Tap(c.point);
        EXPECT_EQ(ManagePanelShown(), c.opens == Opens::manager);
        if (c.opens == Opens::manager) {
            EXPECT_EQ(InterfaceFlags::selectedBuilding, &sawmill);
            screens->Click("UIBuild/buttonManageClose");
            // Each row has to leave the screens closed, or its panels would cover the map for the
            // next one.
            screens->menu->DisbleAllPanels(nullptr);  // and the build screen it opened in
            Settle();
            continue;
        }
        EXPECT_FALSE(screens->Shown("UIMenu/panelTown")) << "the open screen closes";
        if (c.opens == Opens::buildScreen) {
            EXPECT_TRUE(screens->Shown("UIMenu/panelBuild"));
            EXPECT_TRUE(InterfaceFlags::showBuildingInfo);
            EXPECT_EQ(InterfaceFlags::selectedBuilding, &sawmill);
            screens->menu->DisbleAllPanels(nullptr);
            Settle();
            continue;
        }
        // Only the rows that open nothing get this far, as the other two outcomes have moved on to
        // the next row.
        EXPECT_FALSE(InterfaceFlags::showTownInfo || InterfaceFlags::showTownResources ||
                     InterfaceFlags::showTownInstruments || InterfaceFlags::showTownQuests ||
                     InterfaceFlags::showBuilding || InterfaceFlags::showBuildingInfo ||
                     InterfaceFlags::showResearchPanel || InterfaceFlags::showHeroes ||
                     InterfaceFlags::showShop);
        EXPECT_TRUE(InterfaceFlags::showBoosts);
    }
}

TEST_F(CameraExtendedTest, APressThatTurnsIntoADragPansInsteadOfOpeningTheBuilding) {
    Global::buildings[0].level = 1;
    struct Case {
        const char* what;
        float moved;  // pixels between press and release
        bool opens;
    };
    // The border between a tap and a drag lies somewhere from 5 to 40 pixels; these rows don't pin
    // it down further.
    const Case cases[] = {{"held still", 0, true}, {"a small wobble", 5, true}, {"a drag", 40, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The row before may have moved the map, and onSawmill hits the building only with the
        // camera at the origin.
        camera->position = {0, 0, -10};
        Input::PushMouseButton(0, true, onSawmill);
        Frame();
        EXPECT_FALSE(ManagePanelShown()) << "nothing opens on the press";
        // The pointer goes left, so the camera goes right to keep the grabbed point under it: 40
        // pixels are about 0.42 units. The 5-pixel wobble moves the map too, by about 0.05, and
        // still counts as a tap.
        const Vec2 release{onSawmill.x - c.moved, onSawmill.y};
        Input::PushMouseMove(release);
        Frame();
        Input::PushMouseButton(0, false, release);
        Frame();
        EXPECT_EQ(ManagePanelShown(), c.opens);
        if (c.opens) {
            screens->Click("UIBuild/buttonManageClose");
            screens->menu->DisbleAllPanels(nullptr);
            Settle();
        }
        if (c.moved > 0) EXPECT_GT(camera->position.x, 0) << "the map moved with the pointer";
    }
}

TEST_F(CameraExtendedTest, TheInterfaceKeepsTapsAndDragsOffTheMap) {
    // A press on the menu bar dragged up onto the map does not move it.
    const Vec2 onMenuBar{92, 950};
    Input::PushMouseButton(0, true, onMenuBar);
    Frame();
    // This check and the one after the move prove that the press began over the interface and the
    // pointer then left it. Without them the camera could stay still for another reason.
    ASSERT_TRUE(Utils::IsCursorOverUserInterface());
    Input::PushMouseMove(onGround);
    Frame();
    ASSERT_FALSE(Utils::IsCursorOverUserInterface());
    Input::PushMouseButton(0, false, onGround);
    Frame();
    // Compared exactly, since a press that began on the interface must not move the camera at all.
    EXPECT_EQ(camera->position, (Vec3{0, 0, -10}));

    Global::buildings[0].level = 1;
    Tap(onSawmill);
    ASSERT_TRUE(ManagePanelShown());
    for (int frame = 0; frame < 60; ++frame) Frame();  // the panel slides in
    // The panel now covers the shed: a tap there stays on the panel.
    SetAllScreenFlags(false);
    Tap(onShed);
    EXPECT_TRUE(ManagePanelShown());
    EXPECT_FALSE(InterfaceFlags::showBoosts);
}

// The shipped limits: from the farthest zoom to the closest, pushed to every corner, a portrait
// window never shows past the map's edges, and the start view is one the controller allows.
TEST(CameraExtendedSceneData, TheViewStaysOnTheMapAtEveryZoom) {
    SceneData data(std::string(DUSTMERE_SOURCE_DIR) + "/assets", GameSceneData::scene, "CameraExtended");
    // Fills the static sceneData, so it must come before the controller is made; the end of the
    // test empties it again.
    CameraExtended::ReadSceneData(data);
    // A problem found while reading the assets fails the test but does not stop it.
    for (const ContentProblem& problem : data.problems()) ADD_FAILURE() << problem.Line();
    Camera camera;
    CameraExtended controller(camera);
    EXPECT_GE(Map::cameraSize, controller.zoomMin);
    EXPECT_LE(Map::cameraSize, controller.zoomMax);
    // The map is centred on the origin, so its edge is half its size away; the small extra allows
    // for float rounding.
    const float edge = Map::size / 2 + 1e-3f;
    for (float size = controller.zoomMax; size >= controller.zoomMin; size -= 0.25f) {
        camera.orthographicSize = size;
        // Each target is meant to lie far outside the limits, so that the clamp alone decides
        // where the camera stops.
        for (Vec3 corner :
             {Vec3{-100, -100, -10}, Vec3{-100, 100, -10}, Vec3{100, -100, -10}, Vec3{100, 100, -10}}) {
            // ClampToLimits uses the size set just above, so the size has to be set before the
            // position is worked out.
            camera.position = controller.ClampToLimits(corner);
            const Rect view = camera.ViewBounds();
            SCOPED_TRACE(testing::Message() << "size " << size << " towards " << corner.x << "," << corner.y);
            EXPECT_GE(view.min.x, -edge);
            EXPECT_LE(view.max.x, edge);
            EXPECT_GE(view.min.y, -edge);
            EXPECT_LE(view.max.y, edge);
        }
    }
    CameraExtended::sceneData = {};
}

}  // namespace
