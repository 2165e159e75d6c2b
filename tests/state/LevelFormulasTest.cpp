/*
 * Pins the level curves to worked numbers: exponential and linear growth in integer and float
 * forms, and the choice of ingredient lines by level. ExponentialFloat, ExponentialLong and
 * LinearInt give their first value at level 0, while ExponentialInt, LinearLong and LinearFloat
 * give it at level 1. An exponential result too big for its integer type throws, but LinearInt
 * wraps.
 */
#include "state/LevelFormulas.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(LevelFormulas, ExponentialFloatWorkedExamples) {
    ExponentialFloat buildTime{30, 1.1f};
    EXPECT_FLOAT_EQ(buildTime.Get(0), 30.0f);
    EXPECT_FLOAT_EQ(buildTime.Get(1), 33.0f);
    EXPECT_EQ(buildTime.Get(2), 36.300003f);
    EXPECT_NEAR(buildTime.Get(5), 48.315308f, 1e-5);
    ExponentialFloat miningRate{60, 0.99f};
    EXPECT_FLOAT_EQ(miningRate.Get(1), 59.4f);
    EXPECT_NEAR(miningRate.Get(5), 57.0594f, 1e-4);
    // A negative level is accepted and divides: 30 / 1.1 is about 27.27.
    EXPECT_FLOAT_EQ(buildTime.Get(-1), 30.0f / 1.1f);
}

TEST(LevelFormulas, IntegerTypesWorkedExamples) {
    struct Case {
        int level;
        int64_t dollars, internalStorage;
    };
    ExponentialLong dollars{100, 1.1f};
    ExponentialLong internalStorage{5000, 1.1f};
    for (Case c : {Case{0, 100, 5000}, Case{1, 110, 5500}, Case{2, 121, 6050}, Case{3, 133, 6655}}) {
        EXPECT_EQ(dollars.Get(c.level), c.dollars) << c.level;
        EXPECT_EQ(internalStorage.Get(c.level), c.internalStorage) << c.level;
    }
    EXPECT_EQ(dollars.Get(4), 146);
    EXPECT_EQ(dollars.Get(10), 259);

    ExponentialInt halves{10, 1.5f};
    EXPECT_EQ(halves.Get(1), 10);
    EXPECT_EQ(halves.Get(2), 15);
    EXPECT_EQ(halves.Get(3), 22);  // 22.5 goes to the even neighbour
    // 10 * 1.5^3 is 33.75, so the result is rounded to the nearest integer and not cut to 33.
    EXPECT_EQ(halves.Get(4), 34);

    LinearInt workers{5, 3};
    EXPECT_EQ(workers.Get(0), 5);
    EXPECT_EQ(workers.Get(1), 8);
    EXPECT_EQ(workers.Get(2), 11);
    EXPECT_EQ((LinearLong{7, 4}.Get(1)), 7);
    EXPECT_FLOAT_EQ((LinearFloat{0.5f, 0.25f}.Get(1)), 0.5f);
    EXPECT_FLOAT_EQ((LinearFloat{0.5f, 0.25f}.Get(3)), 1.0f);
}

TEST(LevelFormulas, ConstantAndZeroCurves) {
    for (int level : {0, 1, 7, 40}) {
        EXPECT_EQ((ExponentialLong{123, 1.0f}.Get(level)), 123);
        EXPECT_EQ((ExponentialLong{0, 1.7f}.Get(level)), 0);
        EXPECT_EQ((ExponentialInt{9, 1.0f}.Get(level)), 9);
        EXPECT_FLOAT_EQ((ExponentialFloat{2.5f, 1.0f}.Get(level)), 2.5f);
    }
}

TEST(LevelFormulas, OverflowIsAnError) {
    EXPECT_THROW((ExponentialInt{1000000, 10.0f}.Get(10)), std::overflow_error);
    EXPECT_THROW((ExponentialLong{1000000, 10.0f}.Get(20)), std::overflow_error);
    // 10^6 * 10^12 is 10^18, under the int64 limit of about 9.2 * 10^18; level 20 would need
    // 10^26.
    EXPECT_NO_THROW((ExponentialLong{1000000, 10.0f}.Get(12)));
    EXPECT_EQ((LinearInt{2147483647, 1}.Get(1)), -2147483648);  // 32-bit wrap, no error
}

TEST(LevelFormulas, IngredientLinesApplyInTheirHalfOpenRange) {
    // The ranges are [0, 2), [1, 1) and [1, 3). The second is empty and applies at no level, so
    // level 1 yields 10 and 30 in list order, and level 3 yields nothing.
    std::vector<ExponentialLongItems> lines{
        {10, 1.0f, 0, 2, nullptr}, {20, 1.0f, 1, 1, nullptr}, {30, 1.0f, 1, 3, nullptr}};
    EXPECT_EQ(IngredientsAtLevel(lines, 0).size(), 1u);
    auto atOne = IngredientsAtLevel(lines, 1);
    ASSERT_EQ(atOne.size(), 2u);
    EXPECT_EQ(atOne[0].amount, 10);
    EXPECT_EQ(atOne[1].amount, 30);
    EXPECT_EQ(IngredientsAtLevel(lines, 3).size(), 0u);
}
