/*
 * Pins down how floats are rounded to integers and how numbers become text, using tables of inputs
 * and exact expected strings. Ties go to the even neighbour in both the integer and the
 * fixed-decimal results, and a result of zero carries no minus sign.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "engine/ui/TextFormat.h"

namespace engine {
namespace {

TEST(TextFormatTest, RoundHalfEven) {
    struct Case {
        float in;
        int out;
    };
    // Halves go to the even neighbour, so 0.5 gives 0 and 1.5 gives 2. Values beyond the int range
    // clamp to its ends, and NaN gives 0.
    const Case cases[] = {{0.5f, 0},   {1.5f, 2},   {2.5f, 2},        {3.5f, 4},         {-0.5f, 0},
                          {-1.5f, -2}, {-2.5f, -2}, {2.4999f, 2},     {2.5001f, 3},      {-2.6f, -3},
                          {7.0f, 7},   {0.0f, 0},   {1e10f, INT_MAX}, {-1e10f, INT_MIN}, {std::nanf(""), 0}};
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::RoundHalfEven(c.in), c.out) << c.in;
}

TEST(TextFormatTest, ShortestRoundTripText) {
    struct Case {
        float in;
        const char* out;
    };
    // The text has just enough digits to restore the float: 0.1 needs one decimal and a third
    // needs eight. Large values are written out without an exponent.
    const Case cases[] = {{1.25f, "1.25"},
                          {2.0f, "2"},
                          {0.1f, "0.1"},
                          {-0.0f, "0"},
                          {-3.5f, "-3.5"},
                          {100.0f, "100"},
                          {0.3f, "0.3"},
                          {1.0f / 3.0f, "0.33333334"},
                          {1e7f, "10000000"},
                          {0.0005f, "0.0005"},
                          {16777216.0f, "16777216"}};
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Shortest(c.in), c.out) << c.in;
    for (float v : {0.1f, 1.1f, 123.456f, 3.14159f, 1e-3f})
        EXPECT_EQ(std::stof(TextFormat::Shortest(v)), v) << "reads back as the same float";
}

TEST(TextFormatTest, ZeroPaddedAndFixedDecimals) {
    EXPECT_EQ(TextFormat::Padded(5), "05");
    EXPECT_EQ(TextFormat::Padded(0), "00");
    EXPECT_EQ(TextFormat::Padded(59), "59");
    EXPECT_EQ(TextFormat::Padded(123), "123");
    // The minus sign does not count towards the width, so the digit is still padded to two places.
    EXPECT_EQ(TextFormat::Padded(-5), "-05");
    EXPECT_EQ(TextFormat::Padded(7, 3), "007");
    // The magnitude of INT_MIN does not fit in an int, so negating it as an int would overflow.
    EXPECT_EQ(TextFormat::Padded(INT_MIN), "-2147483648");

    struct Case {
        float in;
        const char* out;
    };
    // Rounding works on the value the float really holds. 0.125 and 0.375 are exact ties and go to
    // the even digit, giving 0.12 and 0.38.
    const Case cases[] = {{1.5f, "1.50"},
                          {2.0f, "2.00"},
                          {0.125f, "0.12"} /* exact tie: to even */,
                          {0.375f, "0.38"},
                          {1.005f, "1.00"} /* 1.00499999... */,
                          {-1.234f, "-1.23"},
                          {-0.001f, "0.00"},
                          {99.999f, "100.00"},
                          {12345.678f, "12345.68"}};
    for (const Case& c : cases)
        EXPECT_EQ(TextFormat::Fixed(c.in), c.out) << c.in;
    // With no decimals the point is dropped as well, and the tie at 2.5 goes to 2.
    EXPECT_EQ(TextFormat::Fixed(2.5f, 0), "2");
    EXPECT_EQ(TextFormat::Fixed(0.4567f, 3), "0.457");
    EXPECT_EQ(TextFormat::Fixed(std::numeric_limits<float>::infinity()), "Infinity");
}

} // namespace
} // namespace engine
