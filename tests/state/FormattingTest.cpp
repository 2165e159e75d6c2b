/*
 * Checks how numbers become display text: amounts shortened with K, M and B, the decimal separator
 * chosen from a locale name, and durations split into days, hours, minutes and seconds. The
 * separator is process-wide state that the amounts read, so the fixture sets it before each of its
 * tests and sets it again afterwards.
 */
#include "state/Formatting.h"

#include <gtest/gtest.h>

#include <limits>

class LongToStringTest : public ::testing::Test {
protected:
    void SetUp() override { UIUtils::SetDecimalSeparator("."); }
    void TearDown() override { UIUtils::SetDecimalSeparator(""); }
};

// The unit is picked from the exact value and rounding to two decimals comes later, so 999999
// stays in thousands and reads 1000.00K. B is the largest unit, and negative values are written
// out in full.
TEST_F(LongToStringTest, UnitsSwitchAtTheirExactThresholds) {
    struct Case {
        int64_t value;
        const char* text;
    };
    for (Case c :
         {Case{0, "0"}, Case{999, "999"}, Case{1000, "1.00K"}, Case{1500, "1.50K"}, Case{999999, "1000.00K"},
          Case{1000000, "1.00M"}, Case{1234567, "1.23M"}, Case{999999999, "1000.00M"},
          Case{1000000000, "1.00B"}, Case{2500000000, "2.50B"}, Case{-5000, "-5000"}, Case{-1, "-1"},
          Case{std::numeric_limits<int64_t>::min(), "-9223372036854775808"},
          Case{std::numeric_limits<int64_t>::max(), "9223372036.85B"}}) {
        EXPECT_EQ(UIUtils::LongToString(c.value), c.text) << c.value;
    }
}

TEST_F(LongToStringTest, UsesTheSeparatorInForce) {
    UIUtils::SetDecimalSeparator(",");
    EXPECT_EQ(UIUtils::LongToString(1500), "1,50K");
    EXPECT_EQ(UIUtils::LongToString(2500000000), "2,50B");
    EXPECT_EQ(UIUtils::LongToString(999), "999");
}

// The language part decides, with or without a region, encoding or modifier; an unknown language
// such as xx gets a point.
TEST(DecimalSeparator, FollowsTheLocaleName) {
    struct Case {
        const char* locale;
        const char* separator;
    };
    for (Case c : {Case{"C", "."}, Case{"POSIX", "."}, Case{"C.UTF-8", "."}, Case{"", "."},
                   Case{"en_US.UTF-8", "."}, Case{"en_GB", "."}, Case{"ja_JP.UTF-8", "."},
                   Case{"de_DE.UTF-8", ","}, Case{"ru_RU.UTF-8", ","}, Case{"fr_FR@euro", ","},
                   Case{"es", ","}, Case{"it_IT", ","}, Case{"pt-BR", ","}, Case{"xx_YY", "."}}) {
        EXPECT_EQ(UIUtils::DecimalSeparatorForLocale(c.locale), c.separator) << c.locale;
    }
}

// 90061 is 86400 + 3600 + 60 + 1, one of each unit. Negative and NaN input gives 0s.
TEST(PrettySeconds, DropsZeroPartsAndShowsTenthsOfSeconds) {
    struct Case {
        float seconds;
        const char* text;
    };
    for (Case c :
         {Case{0, "0s"}, Case{45, "45s"}, Case{59.5f, "59.5s"}, Case{0.05f, "0.0s"}, Case{0.4f, "0.4s"},
          Case{60, "1m"}, Case{3725, "1h 2m 5s"}, Case{3600, "1h"}, Case{3605, "1h 5s"},
          Case{90061, "1d 1h 1m 1s"}, Case{86400, "1d"}, Case{86460, "1d 1m"}, Case{-5, "0s"},
          Case{-0.5f, "0s"}, Case{0.0004f, "0s"}, Case{std::numeric_limits<float>::quiet_NaN(), "0s"}}) {
        EXPECT_EQ(Utils::PrettySeconds(c.seconds), c.text) << c.seconds;
    }
}
