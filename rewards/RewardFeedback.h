#pragma once
// Whatever pays the player (a claimed quest, the time-away yield, a wheel prize, a purchase)
// says so here after adding the amount, and the screen that shows it ("+150 Dollars" flying to
// its counter) registers itself when the game scene starts. Without one, nothing is shown.
#include <cstdint>
#include <functional>
#include <string>

class ScriptableItem;

namespace RewardFeedback {

using Gain = std::function<void(const ScriptableItem& item, int64_t amount)>;
using Achievement = std::function<void(const std::string& title)>;

// The shown gain of amount of item; call it after the amount is added.
void Show(const ScriptableItem& item, int64_t amount);
// An achievement completing: its own, larger moment.
void ShowAchievement(const std::string& title);

// The screen's receivers; empty functions remove them.
void SetReceivers(Gain gain, Achievement achievement);

}  // namespace RewardFeedback
