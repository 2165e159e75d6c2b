#pragma once
// Whatever pays the player (a claimed quest, the time-away yield, a wheel prize, a purchase,
// goods reaching a storage) says so here after adding the amount: the game scene shows "+150
// Dollars" going to its counter, which then counts up to the new figure. It goes through the
// player hooks (state/PlayerHooks.h), so without a game scene nothing is shown.
#include <cstdint>
#include <string>

class ScriptableItem;

namespace RewardFeedback {

// The shown gain of amount of item; call it after the amount is added. A gain its counter does
// not show (the shop's stock) is told with counted false: it is shown, and no counter waits for it.
void Show(const ScriptableItem& item, int64_t amount, bool counted = true);
// Goods reaching a storage by themselves (carriers, a finished batch): shown the same way, but
// not over a dialog the player is reading.
void Arrived(const ScriptableItem& item, int64_t amount);
// An achievement completing: its own, larger moment.
void ShowAchievement(const std::string& title);

}  // namespace RewardFeedback
