/*
 * Keeps the stock of boosts and the remaining seconds of the running ones in two global maps keyed
 * by boost name. Buying raises the stock, using one moves its seconds into the running map, and
 * the frame countdown drains that map and publishes the two factors.
 */
#include "rewards/Boosts.h"

#include "economy/Ledger.h"
#include "state/BoostState.h"
#include "state/Global.h"
#include "state/IdleAllowance.h"

namespace Global {

void CountDownBoosts(const std::vector<const ScriptableBoost*>& order, float dt) {
    float speedFactor = 1;
    float amountFactor = 1;
    for (const ScriptableBoost* boost : order) {
        if (!IsBoostRunning(boost->name)) continue;
        // The factor is the bonus plus one: a speed of 0.5 gives 1.5. A later running boost
        // overwrites it, so list order decides.
        speedFactor = boost->speed + 1;
        amountFactor = boost->amount + 1;
        float& remaining = boostsActive[boost->name];
        remaining -= dt;
        // Erasing ends the life of the referenced value, so nothing may read `remaining` after
        // this.
        if (remaining <= 0) boostsActive.erase(boost->name);
    }
    speedBoost = speedFactor;
    amountBoost = amountFactor;
}

bool BuyBoost(const ScriptableBoost& boost) {
    if (GetCoinsAmount() < boost.shopPrice) return false;
    DecreaseCoins(boost.shopPrice);
    boosts[boost.name] += 1;
    return true;
}

// With 20 seconds left, using a 60-second boost leaves 80.
void UseBoost(const ScriptableBoost& boost) {
    if (BoostsHeld(boost) < 1) return;
    boosts[boost.name] -= 1;
    if (boost.increaseIdleAwayTime) {
        AddIdleAwaySeconds(boost.addSeconds);
        return;
    }
    const float added = static_cast<float>(boost.addSeconds);
    // An entry left at 0 (or below) by loading is a boost not running: it starts afresh.
    if (IsBoostRunning(boost.name))
        boostsActive[boost.name] += added;
    else
        boostsActive[boost.name] = added;
}

int32_t BoostsHeld(const ScriptableBoost& boost) {
    auto found = boosts.find(boost.name);
    return found == boosts.end() ? 0 : found->second;
}

}  // namespace Global
