/*
 * Sells inhabitants for coins, splitting them between the housing and the waiting stock.
 */
#include "rewards/ShopPurchases.h"

#include <algorithm>

#include "economy/Ledger.h"
#include "state/Global.h"
#include "state/Workforce.h"

namespace Global {

bool CanPayCoins(int32_t price) {
    return GetCoinsAmount() >= price;
}

bool BuyInhabitantsForCoins(int32_t amount, int32_t price) {
    if (!CanPayCoins(price)) return false;
    DecreaseCoins(price);
    // Inhabitants can already exceed the housing, and a negative room would then remove some. With
    // room for 3, buying 10 moves 3 in and stocks 7.
    const int32_t room = std::max(0, AvailableInhabitantsMax() - inhabitantsCurrent);
    const int32_t moved = std::min(amount, room);
    inhabitantsCurrent += moved;
    inhabitantsStock += amount - moved;
    return true;
}

}  // namespace Global
