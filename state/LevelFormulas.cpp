/*
 * Evaluates linear and exponential growth curves for a level. The integer exponentials compute in
 * single precision and pass through R32 or R64 for rounding and a range check, while the linear
 * integers stay in wrapping integer arithmetic. The types differ in whether they count from the
 * level or from the level below, so one cannot replace another without shifting the values.
 */
#include "state/LevelFormulas.h"

#include <math.h>

#include <cmath>
#include <stdexcept>

namespace {

// Widen the single-precision product to double and round half to even.
double RoundToEven(float product) {
    return std::nearbyint(static_cast<double>(product));
}

// The range test must come before the cast, because converting NaN or an out-of-range double to an
// integer is undefined. Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
int32_t R32(float product) {
    double rounded = RoundToEven(product);
    if (std::isnan(rounded) || rounded < -2147483648.0 || rounded > 2147483647.0)
        throw std::overflow_error("level formula result does not fit a 32-bit int");
    return static_cast<int32_t>(rounded);
}

int64_t R64(float product) {
    double rounded = RoundToEven(product);
    // 2^63 itself is out of range; every double below it converts exactly.
    if (std::isnan(rounded) || rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0)
        throw std::overflow_error("level formula result does not fit a 64-bit long");
    return static_cast<int64_t>(rounded);
}

// Widened first, so that the lowest 32-bit level does not overflow when one is taken off.
float LevelMinusOne(int32_t level) {
    return static_cast<float>(static_cast<int64_t>(level) - 1);
}

}  // namespace

// Counts the level itself: base 10 and bonus 5 give 25 at level 3, where LinearLong and
// LinearFloat give 20.
int32_t LinearInt::Get(int32_t level) const {
    // Wraps on overflow, as 32-bit arithmetic does.
    uint32_t value = static_cast<uint32_t>(baseValue) +
                     static_cast<uint32_t>(bonusPerLevel) * static_cast<uint32_t>(level);
    return static_cast<int32_t>(value);
}

int64_t LinearLong::Get(int32_t level) const {
    uint64_t value =
        static_cast<uint64_t>(baseValue) +
        static_cast<uint64_t>(bonusPerLevel) * static_cast<uint64_t>(static_cast<int64_t>(level) - 1);
    return static_cast<int64_t>(value);
}

float LinearFloat::Get(int32_t level) const {
    float product = bonusPerLevel * LevelMinusOne(level);
    return baseValue + product;
}

// Level 1 gives the multiplier itself; multiplier 100 and base 1.5 give 225 at level 3.
int32_t ExponentialInt::Get(int32_t level) const {
    float p = powf(baseValue, LevelMinusOne(level));
    return R32(p * static_cast<float>(multiplier));
}

// Here level 0 gives the multiplier; 100 and 1.5 at level 3 make 337.5, which rounds to 338.
int64_t ExponentialLong::Get(int32_t level) const {
    float p = powf(baseValue, static_cast<float>(level));
    return R64(p * static_cast<float>(multiplier));
}

int64_t ExponentialLongItems::Get(int32_t level) const {
    return ExponentialLong{multiplier, baseValue}.Get(level);
}

float ExponentialFloat::Get(int32_t level) const {
    return multiplier * powf(baseValue, static_cast<float>(level));
}

std::vector<ItemAmountAtLevel> IngredientsAtLevel(const std::vector<ExponentialLongItems>& lines,
                                                  int32_t level) {
    std::vector<ItemAmountAtLevel> result;
    for (const ExponentialLongItems& line : lines)
        if (line.AppliesAt(level)) result.push_back({line.item, line.Get(level)});
    return result;
}
