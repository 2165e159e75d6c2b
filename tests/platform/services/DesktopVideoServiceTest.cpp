#include "platform/services/DesktopVideoService.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Writes down every callback, in order.
struct Recorder : AdvertisingListener {
    std::vector<std::string> events;
    void OnVideoReady(const std::string&) override { events.push_back("ready"); }
    void OnVideoError(const std::string&) override { events.push_back("error"); }
    void OnVideoStarted(const std::string& placement) override { events.push_back("started " + placement); }
    void OnVideoFinished(const std::string& placement, VideoResult result) override {
        // The result's numeric value is the index, so the names must stand in the order of
        // VideoResult's values.
        const char* names[] = {"failed", "skipped", "finished"};
        events.push_back(std::string(names[static_cast<int>(result)]) + " " + placement);
    }
    // Hands over the events and leaves the list empty, so each expectation sees only what came
    // since the last Take.
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

class DesktopVideoServiceTest : public ::testing::Test {
protected:
    void SetUp() override { service.SetListener(&recorder); }
    void Run(float seconds) {
        // Feeds time in quarter-second frames, so Run(1) makes four updates and a part of a step
        // is rounded up to a whole one. The small margin keeps rounding errors in t from adding a
        // frame.
        for (float t = 0; t < seconds - 1e-4f; t += 0.25f) service.Update(0.25f);
    }
    void WarmUp() {
        service.Initialize("test-game", true);
        Run(DesktopVideoService::warmUpSeconds);
        ASSERT_THAT(recorder.Take(), ElementsAre("ready"));
    }
    DesktopVideoService service;
    Recorder recorder;
};

TEST_F(DesktopVideoServiceTest, BecomesReadyAfterItsWarmUp) {
    EXPECT_FALSE(service.IsReady("rewardedVideo"));
    service.Initialize("test-game", true);
    Run(DesktopVideoService::warmUpSeconds - 0.5f);
    EXPECT_FALSE(service.IsReady("rewardedVideo"));
    EXPECT_THAT(recorder.Take(), IsEmpty());
    Run(0.5f);
    EXPECT_TRUE(service.IsReady("rewardedVideo"));
    EXPECT_THAT(recorder.Take(), ElementsAre("ready"));
}

TEST_F(DesktopVideoServiceTest, AVideoPlaysToItsEndAndReportsFromTheFrameLoopOnly) {
    WarmUp();
    service.Show("rewardedVideo");
    EXPECT_THAT(recorder.Take(), IsEmpty());  // never from inside Show
    EXPECT_TRUE(service.IsPlaying());
    EXPECT_FALSE(service.IsReady("rewardedVideo"));

    // Stops one frame short of the end, so the next Run(0.25f) must be the frame that finishes the
    // video.
    Run(DesktopVideoService::videoSeconds - 0.25f);
    EXPECT_THAT(recorder.Take(), ElementsAre("started rewardedVideo"));
    EXPECT_FLOAT_EQ(service.SecondsLeft(), 0.25f);
    Run(0.25f);
    EXPECT_THAT(recorder.Take(), ElementsAre("finished rewardedVideo"));
    EXPECT_FALSE(service.IsPlaying());

    // The next one loads again before it can be shown.
    EXPECT_FALSE(service.IsReady("rewardedVideo"));
    Run(DesktopVideoService::warmUpSeconds);
    EXPECT_TRUE(service.IsReady("rewardedVideo"));
}

TEST_F(DesktopVideoServiceTest, SkipEndsTheVideoAsSkippedOnTheNextFrame) {
    WarmUp();
    service.Show("rewardedVideo");
    Run(1);
    recorder.Take();
    service.Skip();
    // The video counts as over straight away, though the listener hears of it only on the next
    // Update.
    EXPECT_FALSE(service.IsPlaying());
    EXPECT_THAT(recorder.Take(), IsEmpty());
    service.Update(0.01f);
    EXPECT_THAT(recorder.Take(), ElementsAre("skipped rewardedVideo"));
    // Long enough for the service to load again; the single ready event belongs to the next video.
    Run(10);
    EXPECT_THAT(recorder.Take(), ElementsAre("ready"));  // no late "finished" for the skipped one
}

TEST_F(DesktopVideoServiceTest, ShowingWhatIsNotReadyFails) {
    service.Show("rewardedVideo");  // not initialised
    service.Update(0.01f);
    // A refused Show is answered twice, by an error and by a failed result for its placement, so a
    // caller waiting for a result still gets one.
    EXPECT_THAT(recorder.Take(), ElementsAre("error", "failed rewardedVideo"));

    WarmUp();
    service.Show("rewardedVideo");
    service.Show("rewardedVideo");  // one is already playing
    service.Update(0.01f);
    // Events keep the order of the calls, and the refused second Show does not disturb the video
    // already playing.
    EXPECT_THAT(recorder.Take(), ElementsAre("started rewardedVideo", "error", "failed rewardedVideo"));
    EXPECT_TRUE(service.IsPlaying());
}

}  // namespace
