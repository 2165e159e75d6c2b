#pragma once
// The desktop stand-in for rewarded videos: placements become ready a few seconds of game time
// after initialising (and again after each video), a video plays for a few seconds and can be
// skipped. The overlay that shows it reads the state here; everything runs on Update(dt).
#include <deque>
#include <functional>
#include <string>

#include "platform/services/AdvertisingService.h"

class DesktopVideoService : public AdvertisingService {
public:
    static constexpr float warmUpSeconds = 3;
    static constexpr float videoSeconds = 5;

    void SetListener(AdvertisingListener* listener) override { this->listener = listener; }
    void Initialize(const std::string& gameId, bool testMode) override;
    bool IsReady(const std::string& placement) const override;
    void Show(const std::string& placement) override;
    void Update(float dt) override;
    // Adds the overlay that shows the playing video with its Skip button.
    void UseScene(Scene& scene) override;

    bool IsPlaying() const { return !playing.empty(); }
    float SecondsLeft() const { return IsPlaying() ? videoSeconds - played : 0; }
    // The overlay's Skip button: the video ends now, reported as skipped on the next frame.
    void Skip();

private:
    AdvertisingListener* listener = nullptr;
    bool initialized = false;
    float untilReady = 0;  // seconds of warm-up left; ready at 0
    bool readyReported = false;
    std::string playing;  // the placement on screen, empty when none
    float played = 0;
    std::deque<std::function<void(AdvertisingListener&)>> pending;  // delivered by Update
};
