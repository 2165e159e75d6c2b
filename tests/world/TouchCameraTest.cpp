/*
 * Checks dragging and pinching of the map camera by feeding touches to Input and running one frame
 * per step. The rule behind the checks is that the world point grabbed by one finger, or by the
 * midpoint of two, stays under it as the fingers move. Grabbed points are therefore read before
 * the touch begins and compared after the move.
 */
#include "world/TouchCamera.h"

#include <gtest/gtest.h>

#include "platform/base/Input.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Scene.h"

namespace {

class TouchCameraTest : public ::testing::Test {
protected:
    Camera* camera = nullptr;

    void SetUp() override {
        Engine::Reset();
        Scene& scene = Engine::NewScene("Map");
        camera = &scene.world().camera;
        camera->position = {0, 0, -10};
        camera->orthographicSize = 5;
        scene.Add<TouchCamera>(*camera);
        Frame();
    }
    void TearDown() override { Engine::Reset(); }

    static void Frame() { Engine::Frame(1.0f / 60); }
    void ExpectUnder(Vec2 screen, Vec3 world) const {
        const Vec3 under = camera->ScreenToWorldPoint(screen);
        EXPECT_NEAR(under.x, world.x, 1e-4);
        EXPECT_NEAR(under.y, world.y, 1e-4);
    }
};

TEST_F(TouchCameraTest, OneFingerDragsTheMapAndANewTouchDoesNotJump) {
    const Vec3 grabbed = camera->ScreenToWorldPoint({200, 300});
    Input::PushTouch(1, TouchPhase::Began, {200, 300});
    Frame();
    Input::PushTouch(1, TouchPhase::Moved, {260, 400});
    Frame();
    ExpectUnder({260, 400}, grabbed);
    Input::PushTouch(1, TouchPhase::Ended, {260, 400});
    Frame();
    // The first frame handles the end of the touch, this one runs with no finger down.
    Frame();

    const Vec3 before = camera->position;
    // Far from the last touch at (260, 400), so measuring from that old place would make the
    // camera jump.
    Input::PushTouch(2, TouchPhase::Began, {450, 800});
    Frame();
    EXPECT_EQ(camera->position, before);
}

TEST_F(TouchCameraTest, APinchZoomsAboutTheMidpointOfTheFingers) {
    // The midpoint moves from (150, 250) to (200, 300) while the distance triples, so panning and
    // zooming are checked together.
    const Vec3 grabbed = camera->ScreenToWorldPoint({150, 250});
    Input::PushTouch(1, TouchPhase::Began, {100, 200});
    Input::PushTouch(2, TouchPhase::Began, {200, 300});
    Frame();
    Input::PushTouch(1, TouchPhase::Moved, {50, 150});
    Input::PushTouch(2, TouchPhase::Moved, {350, 450});
    Frame();
    EXPECT_NEAR(camera->orthographicSize, 5.0f / 3, 1e-4) << "three times as far apart";
    ExpectUnder({200, 300}, grabbed);
    EXPECT_EQ(camera->position.z, -10);
}

TEST_F(TouchCameraTest, FingersOnOneSpotLeaveTheZoomAlone) {
    // The starting distance is 0, so no zoom ratio can be formed from it.
    Input::PushTouch(1, TouchPhase::Began, {270, 480});
    Input::PushTouch(2, TouchPhase::Began, {270, 480});
    Frame();
    Input::PushTouch(2, TouchPhase::Moved, {370, 480});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    Input::PushTouch(2, TouchPhase::Moved, {270, 480});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5);
    // Comparing with the earlier distance of 100 instead of 0 would halve the size to 2.5.
    Input::PushTouch(2, TouchPhase::Moved, {470, 480});
    Frame();
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5) << "the pinch came apart from one spot";
}

}  // namespace
