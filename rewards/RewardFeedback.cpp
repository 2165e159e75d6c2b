/*
 * Forwards gains and achievements to the player hooks; a gain of zero or less is dropped, so
 * callers can pass the amount really added unchecked.
 */
#include "rewards/RewardFeedback.h"

#include "state/PlayerHooks.h"

namespace RewardFeedback {

void Show(const ScriptableItem& item, int64_t amount, bool counted) {
    using Kind = PlayerHooks::GainKind;
    if (amount > 0) PlayerHooks::Gain(item, amount, counted ? Kind::paid : Kind::shopStock);
}

void Arrived(const ScriptableItem& item, int64_t amount) {
    if (amount > 0) PlayerHooks::Gain(item, amount, PlayerHooks::GainKind::arrived);
}

void ShowAchievement(const std::string& title) {
    PlayerHooks::Achievement(title);
}

}  // namespace RewardFeedback
