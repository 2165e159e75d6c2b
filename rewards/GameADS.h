#pragma once
// Stands between the game and the rewarded-video service: shows a video for a purpose and,
// when it was watched to the end, grants the reward of the last purpose asked for through the
// video reward hook (state/PlayerHooks.h): fortune (a free spin), building (the selected
// construction shortened), idleTime (the time-away yield doubled, then the panel closed),
// mainWindows (the gift), boosts (one more of a boost). None and research pay nothing.
#include <string>

#include "platform/engine/Component.h"
#include "platform/services/AdvertisingService.h"
#include "state/ContentDefinitions.h"

class GameADS : public Component, public AdvertisingListener {
public:
    std::string gameId;  // a setting of the build
    std::string rewardedVideo = "rewardedVideo";
    std::string interstitial = "video";  // configured, never shown
    bool testMode = true;

    static GameADS* singleton;
    static AdsType adsType;

    GameADS();
    ~GameADS() override;

    // With the game scene: listens to the service and initialises it.
    void Start() override;
    // Advances the service by the frame time; its results arrive from here.
    void Update(float dt) override;

    void ShowRewardedVideo(int type);
    // What the video buttons of the screens follow.
    bool IsRewardedVideoReady() const;

    void OnVideoFinished(const std::string& placement, VideoResult result) override;
};
