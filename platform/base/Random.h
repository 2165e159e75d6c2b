#pragma once
// The one source of randomness of the game. Seeded from the command line (--seed) for
// repeatable runs, otherwise from the device. The mapping to ranges is our own, so one seed
// gives the same draws on every platform.
#include <cstdint>

namespace Random {

void Seed(std::uint32_t seed);

// A whole number in [a, b); a when b <= a.
int Range(int a, int b);
// A number in [a, b] (the bounds are swapped when b < a).
float Range(float a, float b);

}  // namespace Random
