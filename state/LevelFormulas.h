#pragma once
// Values that grow with a level. Each type holds two parameters and evaluates them for a
// level with its own exact arithmetic; callers decide which level to pass.
#include <cstdint>
#include <string>
#include <vector>

class ScriptableItem;

struct LinearInt {
    int32_t baseValue = 0;
    int32_t bonusPerLevel = 0;
    int32_t Get(int32_t level) const;
};

struct LinearLong {
    int64_t baseValue = 0;
    int64_t bonusPerLevel = 0;
    int64_t Get(int32_t level) const;
};

struct LinearFloat {
    float baseValue = 0;
    float bonusPerLevel = 0;
    float Get(int32_t level) const;
};

struct ExponentialInt {
    int32_t multiplier = 0;
    float baseValue = 0;
    // Throws std::overflow_error when the result does not fit (content must stay in range).
    int32_t Get(int32_t level) const;
};

struct ExponentialLong {
    int64_t multiplier = 0;
    float baseValue = 0;
    // Throws std::overflow_error when the result does not fit (content must stay in range).
    int64_t Get(int32_t level) const;
};

// One ingredient line: applies at level L when minlevel <= L < maxLevel.
struct ExponentialLongItems {
    int64_t multiplier = 0;
    float baseValue = 0;
    int32_t minlevel = 0;
    int32_t maxLevel = 0;
    const ScriptableItem* item = nullptr;
    int64_t Get(int32_t level) const;
    bool AppliesAt(int32_t level) const { return minlevel <= level && level < maxLevel; }
};

struct ExponentialFloat {
    float multiplier = 0;
    float baseValue = 0;
    float Get(int32_t level) const;
};

struct ItemAmountAtLevel {
    const ScriptableItem* item;
    int64_t amount;
};

// The (item, Get(L)) pairs of the lines that apply at level L, in list order.
std::vector<ItemAmountAtLevel> IngredientsAtLevel(const std::vector<ExponentialLongItems>& lines,
                                                  int32_t level);
