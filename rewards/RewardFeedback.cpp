#include "rewards/RewardFeedback.h"

#include "state/PlayerHooks.h"

namespace RewardFeedback {

void Show(const ScriptableItem& item, int64_t amount, bool counted) {
    if (amount > 0) PlayerHooks::Gain(item, amount, counted);
}

void ShowAchievement(const std::string& title) {
    PlayerHooks::Achievement(title);
}

}  // namespace RewardFeedback
