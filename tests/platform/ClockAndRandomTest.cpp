/*
 * Checks the clock and the random generator, the two sources of change that tests need to hold
 * still. Both keep global state: the clock can be set by hand, moved forward and given a UTC
 * offset, and the generator repeats its sequence after the same seed.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <set>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/base/Random.h"

namespace {

using namespace std::chrono_literals;

class ClockTest : public ::testing::Test {
protected:
    // The clock is shared by the whole program, so a manual time or an advance must not outlive
    // its test.
    void TearDown() override { Clock::UseSystemTime(); }
    const Clock::TimePoint start = Clock::TimePoint{} + 1'700'000'000s;
};

TEST_F(ClockTest, ManualClockMovesOnlyWhenAdvanced) {
    Clock::SetManual(start);
    Clock::SetUtcOffset(3h);
    EXPECT_EQ(Clock::UtcNow(), start);
    Clock::Advance(90.5);
    Clock::Advance(-1000);  // never backwards
    EXPECT_EQ(Clock::UtcNow(), start + 90500ms);
    // The offset shows in local time only; UtcNow above leaves it out.
    EXPECT_EQ(Clock::LocalNow(), start + 90500ms + 3h);
}

TEST_F(ClockTest, SystemClockCarriesTheAdvanceOnTop) {
    const auto before = std::chrono::system_clock::now();
    Clock::Advance(3600);
    const auto now = Clock::UtcNow();
    EXPECT_GE(now, before + 3600s);
    // A minute of slack for a slow run; the lower bound is exact.
    EXPECT_LT(now, before + 3600s + 60s);
    Clock::UseSystemTime();
    EXPECT_LT(Clock::UtcNow(), before + 60s);
}

TEST(RandomTest, IntegerRangeIsHalfOpenAndFallsBackToItsStart) {
    struct Case {
        int a;
        int b;
        std::set<int> possible;
    };
    // The end is excluded, and an empty or reversed range gives its start: 7 to 2 yields only 7.
    const std::vector<Case> cases = {
        {0, 3, {0, 1, 2}}, {60, 61, {60}}, {-2, 1, {-2, -1, 0}}, {4, 4, {4}}, {7, 2, {7}},
    };
    Random::Seed(11);
    for (const Case& c : cases) {
        std::set<int> seen;
        for (int i = 0; i < 500; ++i) seen.insert(Random::Range(c.a, c.b));
        EXPECT_EQ(seen, c.possible) << c.a << ".." << c.b;
    }
}

TEST(RandomTest, FloatRangeStaysWithinItsClosedBoundsEitherWayRound) {
    Random::Seed(5);
    // Unlike the integer range, reversed bounds still span the values between them.
    for (auto [a, b] : std::vector<std::pair<float, float>>{{1, 4}, {4, 1}, {2.5f, 2.5f}}) {
        for (int i = 0; i < 500; ++i) {
            const float v = Random::Range(a, b);
            EXPECT_GE(v, std::min(a, b));
            EXPECT_LE(v, std::max(a, b));
        }
    }
}

TEST(RandomTest, OneSeedGivesOneSequence) {
    auto draw = [] {
        std::vector<int> values;
        for (int i = 0; i < 20; ++i) values.push_back(Random::Range(0, 1000));
        return values;
    };
    Random::Seed(42);
    const std::vector<int> first = draw();
    Random::Seed(42);
    EXPECT_EQ(draw(), first);
    Random::Seed(43);
    EXPECT_NE(draw(), first);
}

}  // namespace
