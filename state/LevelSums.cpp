/*
 * Sums capacities and the prayer bonus over the built entries of buildings, either afresh or from
 * a shared cache. The public sums go through HeldOr, which uses the cache only while at least one
 * HeldLevelSums is alive. Whoever changes a level during that time must call LevelsChanged, or the
 * old sums keep being returned.
 */
#include "state/LevelSums.h"

#include <optional>

#include "state/Global.h"

namespace Global {

namespace {

struct Held {
    int holders = 0;
    std::optional<int64_t> dollars, resources, water;
    std::optional<float> prayer;

    void Drop() {
        dollars.reset();
        resources.reset();
        water.reset();
        prayer.reset();
    }
} held;

// The slot is filled only once sum has returned, so a sum that throws leaves nothing held and the
// next call tries again.
template <class Value, class Sum>
Value HeldOr(std::optional<Value>& slot, Sum sum) {
    if (held.holders == 0) return sum();
    if (!slot) slot = sum();
    return *slot;
}

// The capacity of a level is that of the level below, as for every capacity curve.
int64_t CapacitySum(ExponentialLong ScriptableBuilding::*field) {
    int64_t total = 0;
    for (const Buildings& building : buildings) {
        const ExponentialLong& curve = building.item->*field;
        // Level 1 therefore adds the curve's value at 0, which is its multiplier. An unbuilt entry
        // is skipped before its level could become -1.
        if (building.level > 0 && curve.multiplier > 0) total += curve.Get(building.level - 1);
    }
    return total;
}

}  // namespace

int64_t BuildingsDollarsCapacity() {
    return HeldOr(held.dollars, [] { return CapacitySum(&ScriptableBuilding::dollarsStorage); });
}
int64_t BuildingsResourceCapacity() {
    return HeldOr(held.resources, [] { return CapacitySum(&ScriptableBuilding::resourceStorage); });
}
int64_t BuildingsWaterCapacity() {
    return HeldOr(held.water, [] { return CapacitySum(&ScriptableBuilding::waterStorage); });
}

float BuildingsPrayBonus() {
    return HeldOr(held.prayer, [] {
        float bonus = 0;
        for (const Buildings& building : buildings) {
            const LinearFloat& prayer = building.item->prayBonus;
            // The level goes in unreduced, because LinearFloat takes one off itself: level 1 adds
            // just baseValue.
            if (building.level > 0 && prayer.baseValue > 0) bonus += prayer.Get(building.level);
        }
        return bonus;
    });
}

HeldLevelSums::HeldLevelSums() {
    ++held.holders;
}

HeldLevelSums::~HeldLevelSums() {
    // Holders may nest; an inner one going away leaves the sums in place for the outer one.
    if (--held.holders == 0) held.Drop();
}

void LevelsChanged() {
    held.Drop();
}

}  // namespace Global
