#pragma once
// Sums over every built building that follow from the levels alone: the bank, warehouse and
// water capacity the buildings add, and their prayer bonus. The production tick asks for them
// once per building, so while it runs it holds them (HeldLevelSums): each is summed on first use
// and kept until the tick reports a level change with LevelsChanged. Outside a tick nothing is
// held and every call sums the buildings afresh, so a level changed between ticks (an upgrade
// paid in coins, a new game, a load, a restored or imported save, time away) is always seen.
#include <cstdint>

namespace Global {

int64_t BuildingsDollarsCapacity();
int64_t BuildingsResourceCapacity();
int64_t BuildingsWaterCapacity();
float BuildingsPrayBonus();

// While one lives, the sums above are held; they are dropped when the last one goes.
class HeldLevelSums {
public:
    HeldLevelSums();
    ~HeldLevelSums();
    HeldLevelSums(const HeldLevelSums&) = delete;
    HeldLevelSums& operator=(const HeldLevelSums&) = delete;
};

// A level of Global::buildings changed (the record already stored): the held sums are dropped.
void LevelsChanged();

}  // namespace Global
