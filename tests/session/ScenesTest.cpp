/*
 * Steps the engine by hand from the loading scene into the game scene, then builds the game scene
 * with and without its asset folder. Scenes::Register comes before Engine::LoadScene, as it names
 * the folder the scenes are built from, and a Frame runs before the loaded scene is looked at.
 * Engine state is shared between tests, so the fixture resets it on both sides of each one.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/services/Analytics.h"
#include "session/GameScene.h"
#include "session/Scenes.h"
#include "session/UILoadingManager.h"
#include "state/Global.h"
#include "tests/support/TempDir.h"
#include "ui/UIAudio.h"
#include "ui/UIInfo.h"
#include "world/Map.h"

namespace {

constexpr float frame = 1.0f / 60;

class ScenesTest : public testing::Test {
protected:
    void SetUp() override {
        Engine::Reset();
        Global::Reset();
    }
    void TearDown() override { Engine::Reset(); }
};

TEST_F(ScenesTest, LoadingWaitsThenFillsTheBarWhileTheGameSceneIsBuilt) {
    Scenes::Register(DUSTMERE_SOURCE_DIR "/assets");
    Engine::LoadScene(Scenes::loading);
    Engine::Frame(frame);
    ASSERT_EQ(Engine::ActiveScene()->name(), Scenes::loading);
    EXPECT_TRUE(Analytics::IsInitialized());
    EXPECT_TRUE(Global::firstLogin) << "nothing was saved yet";

    auto* loading = Engine::ActiveScene()->FindComponent<UILoadingManager>();
    ASSERT_NE(loading, nullptr);
    const Image* bar = loading->imageLoading;
    // The path must lead to the very widget the component fills; otherwise the fill checks below
    // would watch an image that is not on the canvas.
    ASSERT_EQ(Engine::ActiveScene()->canvas().Resolve("UILoadingManager/imageLoading").widget, bar);

    int frames = 0;
    for (; frames < 1.9f / frame; ++frames) Engine::Frame(frame);
    EXPECT_EQ(bar->fillAmount(), 0) << "the bar waits for delayTimeBeforeLoading";

    std::vector<float> fills;
    // The count goes on from about 114 (1.9 s at 60 frames a second), so a load that never
    // finishes ends at 300 and fails the ASSERT below instead of hanging.
    while (Engine::ActiveScene()->name() == Scenes::loading && frames++ < 300) {
        Engine::Frame(frame);
        // The pointer leads into the loading scene, so it is followed only while that scene is
        // still the active one.
        if (Engine::ActiveScene()->name() == Scenes::loading)
            fills.push_back(loading->imageLoading->fillAmount());
    }
    ASSERT_EQ(Engine::ActiveScene()->name(), Scenes::game);
    ASSERT_FALSE(fills.empty());
    EXPECT_TRUE(std::is_sorted(fills.begin(), fills.end()));
    // One build step a frame, shown as progress / 0.9; the full bar lasts only the frame in which
    // the game scene takes over.
    EXPECT_GT(fills.back(), 0.5f);
    EXPECT_LT(fills.back(), 1);
    EXPECT_NE(UIInfo::singleton, nullptr);
    EXPECT_NE(UIAudio::singleton, nullptr);
}

TEST_F(ScenesTest, MapShowsItsPictureOrPlainEarthWithoutIt) {
    TempDir emptyAssets;
    struct Case {
        std::filesystem::path assets;
        bool picture;
    };
    for (const Case& c : {Case{DUSTMERE_SOURCE_DIR "/assets", true}, Case{emptyAssets.path, false}}) {
        Engine::Reset();
        Scenes::Register(c.assets);
        Engine::LoadScene(Scenes::game);
        Engine::Frame(frame);
        ASSERT_EQ(Engine::ActiveScene()->name(), Scenes::game);
        const WorldObject* map = Engine::ActiveScene()->world().Find("map");
        ASSERT_NE(map, nullptr);
        ASSERT_TRUE(map->spriteRenderer.has_value());
        // Only the sprite depends on the assets: with the empty folder it is null, while the
        // renderer, its size and the camera are expected unchanged.
        EXPECT_EQ(map->spriteRenderer->sprite != nullptr, c.picture) << c.assets;
        EXPECT_EQ(map->spriteRenderer->size.x, Map::size);
        EXPECT_EQ(Engine::ActiveScene()->world().camera.orthographicSize, Map::cameraSize);
    }
}

}  // namespace
