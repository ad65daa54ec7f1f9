/*
 * Checks the bounds of integer and float draws and that equal seeds repeat the same values.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Random.h"

using engine::Random;

TEST(RandomTest, IntegerRangesIncludeFirstBoundExcludeSecond) {
    struct Case {
        int a, b, lo, hi;
    };
    // Case{7, -7} gives its bounds in falling order: 7 can come up and -7 cannot, leaving 14
    // values from -6 to 7. Equal bounds give that one value.
    for (Case c : {Case{0, 3, 0, 2}, Case{-3, 2, -3, 1}, Case{7, -7, -6, 7}, Case{5, 5, 5, 5}}) {
        Random r(3);
        std::set<int> seen;
        for (int i = 0; i < 2000; ++i)
            seen.insert(r.Range(c.a, c.b));
        EXPECT_EQ(*seen.begin(), c.lo) << c.a << ".." << c.b;
        EXPECT_EQ(*seen.rbegin(), c.hi) << c.a << ".." << c.b;
        EXPECT_EQ(static_cast<int>(seen.size()), c.hi - c.lo + 1);
    }
}

TEST(RandomTest, FloatValueStaysInClosedUnitIntervalAndSeedRepeats) {
    Random a(42), b(42);
    for (int i = 0; i < 10000; ++i) {
        float v = a.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        ASSERT_EQ(v, b.Value());
    }
    Random c(43);
    EXPECT_NE(Random(42).NextU32(), c.NextU32());
}
