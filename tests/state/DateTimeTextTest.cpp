/*
 * Pins down the text form of time stamps: writing cuts to whole UTC seconds, and reading gives the
 * same second back or, for a text in another form, no value.
 */
#include "state/DateTimeText.h"

#include <gtest/gtest.h>

namespace {

using namespace std::chrono;

TEST(DateTimeText, IsIsoUtcToTheSecondAndReadsBackExactly) {
    auto noon = system_clock::from_time_t(1798027200) + milliseconds(900);  // fractions are dropped
    EXPECT_EQ(FormatDateTime(noon), "2026-12-23T12:00:00Z");
    EXPECT_EQ(ParseDateTime("2026-12-23T12:00:00Z"), system_clock::from_time_t(1798027200));
    EXPECT_EQ(ParseDateTime("2028-02-29T23:59:59Z"), system_clock::from_time_t(1835481599));
}

// Some of these have the right shape but name no real moment, such as 30 February, month 13 or
// hour 24.
TEST(DateTimeText, RefusesTextsOfAnyOtherForm) {
    for (const char* text : {"", "2026-12-23 12:00:00", "2026-12-23T12:00:00", "2026-12-23T12:00:00+01:00",
                             "2026-02-30T12:00:00Z", "2026-13-01T00:00:00Z", "2026-12-23T24:00:00Z",
                             "12/23/2026 12:00:00 PM", "2026-12-23T12:00:0xZ"})
        EXPECT_EQ(ParseDateTime(text), std::nullopt) << text;
}

}  // namespace
