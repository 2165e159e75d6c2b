/*
 * Connects the game to the advertising service through a single active instance, the first one
 * constructed. ShowRewardedVideo stores the purpose in a static field, and OnVideoFinished later
 * reads it to choose the reward, since the service reports only a placement and a result.
 */
#include "rewards/GameADS.h"

#include "state/PlayerHooks.h"

GameADS* GameADS::singleton = nullptr;
AdsType GameADS::adsType = AdsType::none;

GameADS::GameADS() : gameId(DUSTMERE_ADS_GAME_ID) {
    if (!singleton) singleton = this;
}

GameADS::~GameADS() {
    if (singleton != this) return;
    singleton = nullptr;
    // The service holds a pointer to this object, so it must be cleared before the object is gone.
    Advertising().SetListener(nullptr);
}

void GameADS::Start() {
    if (singleton != this) return;
    Advertising().SetListener(this);
    Advertising().Initialize(gameId, testMode);
    Advertising().UseScene(scene());
}

void GameADS::Update(float dt) {
    if (singleton == this) Advertising().Update(dt);
}

void GameADS::ShowRewardedVideo(int type) {
    adsType = static_cast<AdsType>(type);
    if (Advertising().IsReady(rewardedVideo)) Advertising().Show(rewardedVideo);
}

bool GameADS::IsRewardedVideoReady() const {
    return Advertising().IsReady(rewardedVideo);
}

void GameADS::OnVideoFinished(const std::string&, VideoResult result) {
    if (result != VideoResult::finished) return;  // skipped or failed: no reward, the purpose stays
    AdsType purpose = adsType;
    // Cleared before the hook runs, so one request pays at most once and a purpose set by the hook
    // is kept.
    adsType = AdsType::none;
    if (purpose == AdsType::none || purpose == AdsType::research) return;
    PlayerHooks::VideoReward(purpose);
}
