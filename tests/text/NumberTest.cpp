/*
 * Checks number formatting, rounding and random draws; the random tests set the seed first, since
 * the draws depend on generator state kept between calls.
 */
#include <gtest/gtest.h>

#include "text/TextToolkit.h"

namespace {

TEST(TextNumber, ToTextDigits) {
    EXPECT_EQ(ToText(1000), "1000");
    EXPECT_EQ(ToText(0), "0");
    EXPECT_EQ(ToText(7), "7");
    EXPECT_EQ(ToText(-12), "-12");
}

// The -0.5 row separates rounding down, which gives -1, from truncation, which would give 0.
TEST(TextNumber, IntPartRoundsDown) {
    const struct {
        double x;
        int expected;
    } cases[] = {{2.5, 2}, {3.0, 3}, {1.0, 1}, {2.9999, 2}, {-0.5, -1}, {10000.0 / 3.0, 3333}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        EXPECT_EQ(IntPart(c.x), c.expected);
    }
}

TEST(TextRandom, DrawsStayWithinBothBoundsAndReachThem) {
    SeedRandom();
    bool sawLow = false;
    bool sawHigh = false;
    // With even draws each of the 9000 values is expected about 22 times, so missing a bound is
    // very unlikely.
    for (int i = 0; i < 200000; ++i) {
        const int r = RandomInt(1000, 9999);
        ASSERT_GE(r, 1000);
        ASSERT_LE(r, 9999);
        sawLow = sawLow || r == 1000;
        sawHigh = sawHigh || r == 9999;
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
    EXPECT_EQ(TextLength(ToText(RandomInt(1000, 9999))), 4);
}

TEST(TextRandom, SameSeedSameDraws) {
    SeedRandom(42);
    const int a = RandomInt(1, 1000000);
    const int b = RandomInt(1, 1000000);
    SeedRandom(42);
    EXPECT_EQ(RandomInt(1, 1000000), a);
    EXPECT_EQ(RandomInt(1, 1000000), b);
    EXPECT_EQ(RandomInt(5, 5), 5);
}

}  // namespace
