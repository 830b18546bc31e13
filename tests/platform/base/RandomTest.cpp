/*
 * Pins the bounds of Random::range, its answer when the limits are equal or reversed, and that
 * equal seeds draw equal numbers.
 */
#include <gtest/gtest.h>

#include "platform/base/Random.h"

TEST(RandomRange, DrawsInTheHalfOpenRangeAndAnEmptyRangeGivesLo) {
    Random r(42);
    for (int i = 0; i < 1000; ++i) {
        int v = r.range(2, 6);
        EXPECT_GE(v, 2);
        EXPECT_LT(v, 6);
    }
    EXPECT_EQ(r.range(1, 1), 1);
    EXPECT_EQ(r.range(5, 3), 5);
    Random a(7), b(7);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(a.range(0, 1000), b.range(0, 1000));
}
