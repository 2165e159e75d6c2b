#pragma once
// Selling stored goods for dollars: what can be traded, how much a slider fraction comes to, and
// the sale itself.
#include <cstdint>
#include <vector>

#include "state/ContentDefinitions.h"

namespace Global {

// Every tradable resource, then every tradable tool, each with its stored amount, in list order.
// The shop stock is not traded.
std::vector<ScriptableItemAndAmount> GetListItemsForTrade();

}  // namespace Global

namespace Trade {

// The whole units a fraction (0..1) of the stock comes to, rounded down.
int64_t UnitsForFraction(float fraction, int64_t stock);

// A built building has a counter for selling and buying (the trading post, the bank).
bool CounterOpen();

// The stored amount of a resource or a tool (the shop stock is not for sale).
int64_t Stock(const ScriptableItem& item);

// The most dollars a sale may bring now: the base bank capacity less the dollars held (0 when
// they already fill it).
int64_t SaleRoom();

// Sells the fraction of the item's current stock (resource or tool). Refused, changing nothing,
// when the dollars held plus the proceeds would pass the base bank capacity.
bool Sell(const ScriptableItem& item, float fraction);

}  // namespace Trade
