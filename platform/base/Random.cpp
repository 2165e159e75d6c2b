/*
 * Maps raw 32-bit draws from one shared Mersenne Twister, seeded from the device on first use,
 * onto integer and floating-point ranges.
 */
#include "platform/base/Random.h"

#include <random>

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
}  // namespace

namespace Random {

void Seed(std::uint32_t seed) {
    Generator().seed(seed);
}

int Range(int a, int b) {
    if (b <= a) return a;
    // Rejection keeps every value equally likely whatever the span.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
    // The largest multiple of span within 2^32. For span 6 it is 4294967292, so the four highest
    // draws are rejected and each remainder has equally many draws behind it.
    const std::uint64_t limit = (std::uint64_t{1} << 32) / span * span;
    std::uint64_t draw;
    do {
        draw = Generator()();
    } while (draw >= limit);
    return static_cast<int>(static_cast<std::int64_t>(a) + static_cast<std::int64_t>(draw % span));
}

float Range(float a, float b) {
    if (b < a) std::swap(a, b);
    const double unit = static_cast<double>(Generator()()) / 4294967295.0;  // [0, 1]
    return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
}

}  // namespace Random
