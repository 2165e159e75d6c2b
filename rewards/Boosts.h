#pragma once
// Boosts: buying them for coins, using one, and the per-frame countdown of the running ones that
// sets the boost factors. The boosts screen calls these; the fortune wheel only adds to the stock.
#include <vector>

#include "state/ContentDefinitions.h"

namespace Global {

// One frame of the running boosts of the list, in list order: each counts down by dt and the
// last running one sets amountBoost and speedBoost (they do not add up); with none running
// both are 1. A boost that runs out still counts for this frame. Running boosts that are not in
// the list are left alone.
void CountDownBoosts(const std::vector<const ScriptableBoost*>& order, float dt);
// Takes shopPrice coins for one more in stock; false, changing nothing, when coins are short.
bool BuyBoost(const ScriptableBoost& boost);
// Uses one from the stock (nothing without stock): an idle-time boost raises the time-away
// allowance at once, any other starts its run or lengthens the one under way.
void UseBoost(const ScriptableBoost& boost);
// The number held; 0 for a boost without an entry.
int32_t BoostsHeld(const ScriptableBoost& boost);

}  // namespace Global
