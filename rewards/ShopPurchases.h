#pragma once
// The shop's coin purchase of inhabitants. Each checks the coins at the moment it
// pays (two presses may come in one frame) and changes nothing when they are short.
#include <cstdint>

#include "state/ContentDefinitions.h"

namespace Global {

bool CanPayCoins(int32_t price);
// As many move in as housing has room for; the rest wait in the stock and move in as it grows.
bool BuyInhabitantsForCoins(int32_t amount, int32_t price);

}  // namespace Global
