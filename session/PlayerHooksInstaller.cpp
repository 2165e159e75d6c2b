/*
 * Connects the rules' callbacks to the screens of the running scene. Awake installs one table of
 * hooks and keeps the table it displaced, and the destructor puts that one back. Apart from
 * recipeError, which goes straight to a function, the hooks look up their screen's singleton when
 * called, so screens may come and go while the table stays.
 */
#include "session/PlayerHooksInstaller.h"

#include "buildings/UIBuild.h"
#include "buildings/UIBuildingCraft.h"
#include "quests/UIChapterEnd.h"
#include "quests/UIQuests.h"
#include "rewards/UIBoosts.h"
#include "rewards/UIFortune.h"
#include "session/UIGameHelper.h"
#include "ui/PushMessagesSystem.h"
#include "ui/UIInfo.h"
#include "ui/UIRewardFeedback.h"

namespace {

// Sends a video's reward to the screen belonging to its purpose. If that screen does not exist at
// this moment the reward is dropped, not kept for later.
void PayVideoReward(AdsType purpose) {
    switch (purpose) {
        case AdsType::building:
            if (UIBuild::singleton) UIBuild::singleton->ShortenSelectedConstructionByVideo();
            break;
        case AdsType::boosts:
            if (UIBoosts::singleton) UIBoosts::singleton->GrantVideoBoost();
            break;
        case AdsType::idleTime:
            if (UIGameHelper::singleton) UIGameHelper::singleton->GrantIdleTimeWithVideo();
            break;
        case AdsType::fortune:
            if (UIFortune::singleton) UIFortune::singleton->TurnForAds();
            break;
        case AdsType::mainWindows:
            if (UIGameHelper::singleton) UIGameHelper::singleton->AddRewardForAds();
            break;
        default:
            break;  // no screen pays these
    }
}

}  // namespace

PlayerHooksInstaller::~PlayerHooksInstaller() {
    // Without Awake, replaced is still an empty table, and installing it would wipe out the hooks
    // in force.
    if (installed) PlayerHooks::Install(std::move(replaced));
}

void PlayerHooksInstaller::Awake() {
    // Install hands back the table in force until now. Installers therefore have to go in the
    // reverse order of their coming, or an older table would overwrite a newer one.
    replaced = PlayerHooks::Install({
        .info =
            [](const std::string& text) {
                if (UIInfo::singleton) UIInfo::singleton->Show(text);
            },
        .pushMessage =
            [](const std::string& text, float seconds) {
                if (PushMessagesSystem::singleton)
                    PushMessagesSystem::singleton->CreateNotification(text, seconds);
            },
        .recipeError = UIBuildingCraft::ShowTickMessage,
        .checkQuests =
            [] {
                if (UIQuests::singleton) UIQuests::singleton->CheckQuests();
            },
        .videoReward = PayVideoReward,
        .gain =
            [](const ScriptableItem& item, int64_t amount, PlayerHooks::GainKind kind) {
                if (UIRewardFeedback::singleton) UIRewardFeedback::singleton->ShowGain(item, amount, kind);
            },
        .achievement =
            [](const std::string& title) {
                if (UIRewardFeedback::singleton) UIRewardFeedback::singleton->ShowAchievement(title);
            },
        .chapterEnded =
            [](const ScriptableQuest& quest) {
                if (UIChapterEnd::singleton) UIChapterEnd::singleton->Show(quest);
            },
    });
    installed = true;
}
