/*
 * Runs drifting clouds and self-disabling objects through the engine in quarter-second frames and
 * checks where they are, or whether they still show, after a given time. The fixture starts each
 * test from a reset engine, a fixed random seed and a camera that sees 2 units to either side, so
 * the expected positions can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/engine/Engine.h"
#include "platform/base/Random.h"
#include "platform/engine/Scene.h"
#include "world/CloudManagerScript.h"
#include "world/DisableAfter.h"

namespace {

class AmbientMotionTest : public ::testing::Test {
protected:
    Scene* scene = nullptr;

    void SetUp() override {
        Engine::Reset();
        Random::Seed(3);
        scene = &Engine::NewScene("Game");
        scene->world().camera.orthographicSize = 4;
        scene->world().camera.pixelWidth = 500;
        scene->world().camera.pixelHeight = 1000;  // half width 2
    }
    void TearDown() override { Engine::Reset(); }

    static void Run(float seconds) {
        // Time passes in whole frames: 1.25 gives five, and a time that is no multiple of 0.25 is
        // rounded up.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) Engine::Frame(0.25f);
    }
    std::vector<WorldObject*> Clouds() const {
        std::vector<WorldObject*> clouds;
        for (std::size_t i = 0; i < scene->world().rootCount(); ++i)
            if (scene->world().root(i)->name == "cloud") clouds.push_back(scene->world().root(i));
        return clouds;
    }
};

TEST_F(AmbientMotionTest, CloudsComeEveryDelayAndDriftAcrossTheBandUntilTheyLeaveIt) {
    CloudManagerScript& manager = scene->Add<CloudManagerScript>();
    CloudTemplate cloud;
    // Speed is fixed at 1, the height lies between 3 and 5 and the buffer is 0.5, so a cloud
    // starts at -2 - 0.5 = -2.5.
    cloud.drift = {1, 1, 3, 5, 0.5f};
    manager.clouds = {cloud};
    manager.delay = 2;
    Run(0.25f);
    ASSERT_EQ(Clouds().size(), 1u);
    WorldObject& first = *Clouds()[0];
    EXPECT_NEAR(first.position.x, -2.5f, 1e-5f) << "starts a buffer left of the band";
    EXPECT_GE(first.position.y, 3);
    EXPECT_LE(first.position.y, 5);
    Run(1);
    EXPECT_NEAR(first.position.x, -1.5f, 1e-5f);
    const unsigned long long firstSerial = first.serial();
    Run(1.25f);  // past the delay: the second one comes
    EXPECT_EQ(Clouds().size(), 2u);
    // The first cloud will have moved for 1 + 1.25 + 3 = 5.25 s, which would put it at -2.5 + 5.25
    // = 2.75.
    Run(3);  // the first drifts past 2 + 0.5 and goes
    ASSERT_EQ(Clouds().size(), 2u) << "the first gone, a third come";
    for (WorldObject* left : Clouds()) {
        EXPECT_NE(left->serial(), firstSerial);
        EXPECT_LE(left->position.x - 0.5f, 2.0f);
    }
}

TEST_F(AmbientMotionTest, ADisablingObjectSwitchesOffAfterItsTimeEachTimeItIsShown) {
    WorldObject& label = scene->world().Create("label");
    DisableAfter& timer = scene->Attach<DisableAfter>(label);
    timer.time = 1;
    Run(0.5f);
    EXPECT_TRUE(label.activeSelf());
    Run(0.75f);
    EXPECT_FALSE(label.activeSelf());
    timer.Reenable();
    Run(0.5f);
    timer.Reenable();  // shown again before its time: the time starts anew
    // This ends 1.25 s after the first Reenable but only 0.75 s after the second, so the label
    // must still be on.
    Run(0.75f);
    EXPECT_TRUE(label.activeSelf());
    Run(0.5f);
    EXPECT_FALSE(label.activeSelf());
}

}  // namespace
