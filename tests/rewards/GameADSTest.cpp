/*
 * Tests how a request for a rewarded video turns into a reward. The purpose passed to
 * ShowRewardedVideo is kept in the static GameADS::adsType, and a finished video hands it to the
 * videoReward hook, which here appends it to granted. Time moves only through Run, so a test has
 * to step the scene past the end of the video before it looks at granted. The setup also runs the
 * warm-up, because ShowRewardedVideo needs a ready video.
 */
#include "rewards/GameADS.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine/Scene.h"
#include "platform/services/DesktopVideoService.h"
#include "state/PlayerHooks.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The game scene with GameADS in it, on the desktop stand-in, run frame by frame.
class GameADSTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto desktop = std::make_unique<DesktopVideoService>();
        // The next line gives the service away, so a plain pointer is kept for asking IsPlaying
        // later.
        service = desktop.get();
        InstallAdvertisingService(std::move(desktop));
        // Static, so it can still hold the purpose of an earlier test, such as the one a skipped
        // video leaves behind.
        GameADS::adsType = AdsType::none;
        PlayerHooks::Install({.videoReward = [this](AdsType type) { granted.push_back(type); }});
        scene.StartScene();
        Run(DesktopVideoService::warmUpSeconds);
    }
    // The hook captures this fixture, so it has to go before the fixture does.
    void TearDown() override { PlayerHooks::Reset(); }
    void Run(float seconds) {
        // The small margin keeps rounding from adding a frame: Run(1) makes two steps of half a
        // second.
        for (float t = 0; t < seconds - 1e-4f; t += 0.5f) scene.RunUpdates(0.5f);
    }
    // Leaves the next video ready: the last run covers the rest of this one and a new warm-up, so
    // calls can follow one another.
    void Watch(AdsType type, bool skip = false) {
        ads.ShowRewardedVideo(static_cast<int>(type));
        ASSERT_TRUE(service->IsPlaying());
        Run(1);
        if (skip) {
            EXPECT_TRUE(scene.canvas().Click("DesktopVideoOverlay/buttonSkip").ok);
        }
        Run(DesktopVideoService::videoSeconds + DesktopVideoService::warmUpSeconds);
    }
    Scene scene{"Game"};
    GameADS& ads = scene.Add<GameADS>();
    DesktopVideoService* service = nullptr;
    std::vector<AdsType> granted;
};

TEST_F(GameADSTest, TheOverlayShowsWhileAVideoPlays) {
    EXPECT_FALSE(scene.canvas().Resolve("DesktopVideoOverlay/panel").widget);
    ads.ShowRewardedVideo(static_cast<int>(AdsType::fortune));
    Run(0.5f);
    Widget* countdown = scene.canvas().Resolve("DesktopVideoOverlay/countdown").widget;
    ASSERT_TRUE(countdown);
    EXPECT_EQ(countdown->DisplayText(), "Reward in 5 s");
    EXPECT_EQ(scene.canvas().root().child(scene.canvas().root().childCount() - 1)->name, "videoOverlay");
    Run(DesktopVideoService::videoSeconds);
    EXPECT_FALSE(scene.canvas().Resolve("DesktopVideoOverlay/panel").widget);
    EXPECT_THAT(granted, ElementsAre(AdsType::fortune));
}

TEST_F(GameADSTest, AFinishedVideoPaysTheReceiverOfItsPurpose) {
    EXPECT_EQ(GameADS::singleton, &ads);
    for (AdsType type : {AdsType::fortune, AdsType::building, AdsType::idleTime, AdsType::mainWindows}) {
        granted.clear();
        Watch(type);
        EXPECT_THAT(granted, ElementsAre(type));
        EXPECT_EQ(GameADS::adsType, AdsType::none);
    }
}

TEST_F(GameADSTest, ResearchAndNoneShowAVideoButPayNothing) {
    for (AdsType type : {AdsType::research, AdsType::none}) {
        Watch(type);
        EXPECT_THAT(granted, IsEmpty());
    }
}

TEST_F(GameADSTest, ASkippedVideoPaysNothingAndALaterOneUsesItsOwnPurpose) {
    Watch(AdsType::building, /*skip=*/true);
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_EQ(GameADS::adsType, AdsType::building);  // kept until a video finishes
    Watch(AdsType::fortune);
    EXPECT_THAT(granted, ElementsAre(AdsType::fortune));
}

TEST_F(GameADSTest, ARequestWhileNotReadyShowsNothingButTheLastPurposeIsPaid) {
    ads.ShowRewardedVideo(static_cast<int>(AdsType::building));
    // Overwrites adsType although it starts no video, so the video begun for building pays
    // idleTime.
    ads.ShowRewardedVideo(static_cast<int>(AdsType::idleTime));  // playing already: not shown
    EXPECT_EQ(GameADS::adsType, AdsType::idleTime);
    Run(DesktopVideoService::videoSeconds);
    EXPECT_THAT(granted, ElementsAre(AdsType::idleTime));
    // Only the length of the video has run, not the warm-up of the next one.
    EXPECT_FALSE(ads.IsRewardedVideoReady());
}

TEST_F(GameADSTest, NoHookInstalledMeansNoRewardAndNoCrash) {
    // Removes the hook made in the setup. That adsType still returns to none shows the finished
    // video was handled to its end.
    PlayerHooks::Reset();
    Watch(AdsType::mainWindows);
    EXPECT_THAT(granted, IsEmpty());
    EXPECT_EQ(GameADS::adsType, AdsType::none);
}

TEST_F(GameADSTest, OnlyTheFirstInstanceIsTheSingleton) {
    scene.Add<GameADS>();
    EXPECT_EQ(GameADS::singleton, &ads);
    Watch(AdsType::building);
    EXPECT_THAT(granted, ElementsAre(AdsType::building));  // paid once, not once per instance
}

}  // namespace
