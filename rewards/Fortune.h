#pragma once
// The fortune wheel's rules: how a spin steps the wheel, and what a sector's prize grants. The
// wheel screen runs the steps over frames and shows what these return.
#include <cstdint>
#include <string>
#include <vector>

#include "state/ContentDefinitions.h"

// One sector of a wheel: inhabitants, an item, or both.
struct Reward {
    std::string name;  // the designer's label
    const Sprite* image = nullptr;  // the picture of an inhabitants prize
    ScriptableItemAndAmount item;
    int32_t workers = 0;
};

namespace Fortune {

// The wheel turns in steps of 20 degrees: 18 positions, sector k stands at position 2k.
inline constexpr int sectors = 9;
inline constexpr int positions = 18;
inline constexpr float degreesPerStep = 20;
// A spin makes a random number of steps in [minSteps, maxSteps].
inline constexpr int minSteps = 60;
inline constexpr int maxSteps = 119;

// n * fraction in 32-bit floats, rounded to the nearest integer, a half to the even neighbour.
int StepBoundary(int steps, float fraction);
// The wait after step `step` of `steps`: `speed` (the wait so far) up to 40 % of the spin, then
// quick, then slowing down towards the end.
float StepWait(int step, int steps, float speed);
// Where a spin of `steps` from `position` stops: a position between two sectors takes one step more.
int EndPosition(int position, int steps);
// A prize that grants something: inhabitants, or a hero's parts, a resource or a boost.
bool GrantsSomething(const Reward& reward);

}  // namespace Fortune

namespace Global {

// What the result panel shows of one granted prize.
struct FortunePrize {
    std::string name;
    int32_t amount = 0;
    const Sprite* logo = nullptr;
};
struct FortuneGrant {
    std::vector<FortunePrize> shown;  // in grant order; the last one stays on the panel
    bool heroReadyToUpgrade = false;  // a hero's parts now suffice: the heroes button's red mark
};

// Grants the prize: inhabitants beyond the housing, parts of a hero (a new entry at level 0
// without notification), a resource within its storage, boosts into the stock. The wheel
// notifications follow showInfoPanel. Any other item grants nothing.
FortuneGrant AddFortuneReward(const Reward& reward);

}  // namespace Global
