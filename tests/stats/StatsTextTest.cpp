// The stats table's texts from raw hero numbers, including the float sums that cards produce.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/stats/StatsText.h"

namespace {

using game::StatsText;

// n cards of `step` on top of `base`, summed in float the way the cards add them.
float AfterCards(float base, float step, int n) {
    // Each addition rounds to float, so the sum can drift from base + n * step. Five steps of 0.07
    // on 0.2 come to about 0.55, and the label must still read 55%. With n at 0 the base comes
    // back unchanged.
    for (int i = 0; i < n; ++i)
        base += step;
    return base;
}

// The text is a std::string, so the check compares characters, not pointers.
struct Case {
    const char* what;
    std::string text;
    const char* expected;
};

TEST(StatsText, EveryLabelReadsAsThePlayerExpects) {
    // Attack speed is the reciprocal of the interval: 1 / 1.2 = 0.8333 reads 0.83. Two speed cards
    // give about 1.102, which reads 1.1 with its trailing zero dropped, while experience gain
    // keeps both decimals. The regen tie depends on a float product: 100 * 0.025f is exactly 2.5
    // in float and goes to 2, but in double it lands just above 2.5 and would round to 3.
    const Case cases[] = {
        {"attack interval 0.8", StatsText::AttackSpeed(0.8f), "1.25"},
        {"attack interval 0.3", StatsText::AttackSpeed(0.3f), "3.33"},
        {"attack interval 1.2", StatsText::AttackSpeed(1.2f), "0.83"},
        {"attack interval after two speed cards", StatsText::AttackSpeed(1.2f / 1.15f / 1.15f), "1.1"},
        {"crit 0.07", StatsText::Critical(0.07f), "7%"},
        {"crit 0.2", StatsText::Critical(0.2f), "20%"},
        {"crit after one card", StatsText::Critical(AfterCards(0.2f, 0.07f, 1)), "27%"},
        {"crit after five cards", StatsText::Critical(AfterCards(0.2f, 0.07f, 5)), "55%"},
        {"crit at a half percent, to even", StatsText::Critical(0.125f), "12%"},
        {"exp 1.1", StatsText::ExpGain(1.1f), "X1.10"},
        {"exp 1", StatsText::ExpGain(1.0f), "X1.00"},
        {"exp after two cards", StatsText::ExpGain(1.0f * 1.1f * 1.1f), "X1.21"},
        {"regen 200 x 0.005", StatsText::Regen(200, 0.005f), "1 HP/s"},
        {"regen halves to even", StatsText::Regen(100, 0.025f), "2 HP/s"},
        {"regen off", StatsText::Regen(150, 0), "0 HP/s"},
        {"luck 0.05", StatsText::Luck(0.05f), "5"},
        {"luck after six cards", StatsText::Luck(AfterCards(0, 0.05f, 6)), "30"},
        {"luck is not rounded", StatsText::Luck(0.125f), "12.5"},
        {"speed two decimals", StatsText::MoveSpeed(6.256f), "6.26"},
        {"speed whole", StatsText::MoveSpeed(5), "5"},
        {"speed 6.25", StatsText::MoveSpeed(6.25f), "6.25"},
        {"damage half down to even", StatsText::BaseDamage(20.5f), "20"},
        {"damage half up to even", StatsText::BaseDamage(21.5f), "22"},
        {"damage after a card", StatsText::BaseDamage(20 * 1.15f), "23"},
        {"health whole", StatsText::MaxHealth(125), "125"},
        {"health with a fraction", StatsText::MaxHealth(132.5f), "132.5"},
        {"health past a million", StatsText::MaxHealth(1e7f), "10000000"},
        {"magnet radius", StatsText::Magnet(1.5f), "1.5"},
        {"whole", StatsText::Whole(-3), "-3"},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so one run reports every wrong row by its
    // description.
    for (const Case& c : cases)
        EXPECT_EQ(c.text, c.expected) << c.what;
}

// An interval of zero (or a broken one) has no rate: the panel must not print "inf" or a huge number.
TEST(StatsText, NumbersWithoutAValueReadAsADash) {
    EXPECT_EQ(StatsText::AttackSpeed(0), "-");
    EXPECT_EQ(StatsText::AttackSpeed(-0.5f), "-");
    // NaN compares false with everything, so a plain "interval <= 0" test would let it through.
    EXPECT_EQ(StatsText::AttackSpeed(std::nanf("")), "-");
    EXPECT_EQ(StatsText::Number(INFINITY), "-");
    // Negative zero equals 0 but formats with a minus sign unless it is normalised.
    EXPECT_EQ(StatsText::Number(-0.0f), "0");
    // Negative numbers are valid here; the dash for a negative interval belongs to AttackSpeed.
    EXPECT_EQ(StatsText::Number(-2.5f), "-2.5");
    // A tiny value must not switch to exponent form such as 1e-06.
    EXPECT_EQ(StatsText::Number(0.000001f), "0");
}

} // namespace
