#pragma once
// How the rules reach the player. Rules sit below the screens, so they cannot call them: the
// game scene installs these hooks when it is built, and a rule calls the one it needs. With no
// hooks installed (a rule test, a tool) a report is only logged.
#include <cstdint>
#include <functional>
#include <string>

#include "state/ContentDefinitions.h"

namespace PlayerHooks {

// How a gain came: paid to the player, into the shop's stock (no counter waits for it), or
// goods reaching a storage by themselves.
enum class GainKind { paid, shopStock, arrived };

struct Hooks {
    // The one-line message over the map.
    std::function<void(const std::string& text)> info = {};
    // A push message delivered after that many seconds, also with the game closed.
    std::function<void(const std::string& text, float seconds)> pushMessage = {};
    // A recipe stopped by the production tick (no ingredients, a full storage, ...).
    std::function<void(const std::string& text)> recipeError = {};
    // The quest screen takes up the next story quest.
    std::function<void()> checkQuests = {};
    // A rewarded video of that purpose was watched to the end: its screen pays the reward.
    std::function<void(AdsType purpose)> videoReward = {};
    // Something the player gained, told after it was added (rewards/RewardFeedback.h).
    std::function<void(const ScriptableItem& item, int64_t amount, GainKind kind)> gain = {};
    // An achievement completed: its own moment.
    std::function<void(const std::string& title)> achievement = {};
    // The reward of a chapter's last story quest was claimed: its closing panel shows.
    std::function<void(const ScriptableQuest& quest)> chapterEnded = {};
};

// Replaces every hook (hooks left empty are not called) and returns the ones replaced, so
// whoever installs can put them back.
Hooks Install(Hooks hooks);
// Removes every hook (a test ending).
void Reset();

void Info(const std::string& text);
void PushMessage(const std::string& text, float seconds);
void RecipeError(const std::string& text);
void CheckQuests();
void VideoReward(AdsType purpose);
void Gain(const ScriptableItem& item, int64_t amount, GainKind kind);
void Achievement(const std::string& title);
void ChapterEnded(const ScriptableQuest& quest);

}  // namespace PlayerHooks
