/*
 * Booleans are saved as 1 and 0, and any other number tried here reads as false.
 */
#include "state/SaveBools.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveBools, OnlyExactlyOneIsTrue) {
    EXPECT_EQ(SaveBools::ToInt(true), 1);
    EXPECT_EQ(SaveBools::ToInt(false), 0);
    for (int value : {0, 2, -1, 100}) EXPECT_FALSE(SaveBools::ToBool(value)) << value;
    EXPECT_TRUE(SaveBools::ToBool(1));
}

}  // namespace
