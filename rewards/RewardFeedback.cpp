#include "rewards/RewardFeedback.h"

namespace RewardFeedback {

namespace {
Gain gainReceiver;
Achievement achievementReceiver;
}  // namespace

void Show(const ScriptableItem& item, int64_t amount) {
    if (gainReceiver && amount > 0) gainReceiver(item, amount);
}

void ShowAchievement(const std::string& title) {
    if (achievementReceiver) achievementReceiver(title);
}

void SetReceivers(Gain gain, Achievement achievement) {
    gainReceiver = std::move(gain);
    achievementReceiver = std::move(achievement);
}

}  // namespace RewardFeedback
