/*
 * Formats raw hero numbers for display. Most methods round or scale first and leave the final form
 * to Number, while ExpGain keeps fixed decimals and Whole prints an integer.
 */
#include "game/stats/StatsText.h"

#include <cmath>

#include "engine/ui/TextFormat.h"

namespace game {

namespace {

constexpr int kSignificant = 6;

// R(x): to the nearest whole number, halves to even, kept as a float so large values cannot overflow.
float R(float x) {
    return std::nearbyint(x);
}

} // namespace

std::string StatsText::Number(float value) {
    if (!std::isfinite(value)) return "-";
    const float magnitude = std::fabs(value);
    int intDigits = 1;
    for (float p = 10; p <= magnitude && intDigits < 40; p *= 10)
        ++intDigits;
    // Digits before the point use up the budget of six: 27.0000019 has two, so it is printed with
    // four decimals as "27.0000" and then trimmed to "27".
    const int decimals = intDigits >= kSignificant ? 0 : kSignificant - intDigits;
    std::string text = engine::TextFormat::Fixed(value, decimals);
    // Only a text with a point is trimmed, otherwise 1200000 would lose its own zeros.
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0')
            text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A tiny negative such as -0.000001 is trimmed to "-0", which loses its sign here.
    return text == "-0" ? "0" : text;
}

std::string StatsText::MaxHealth(float maxHealth) {
    return Number(maxHealth);
}

std::string StatsText::BaseDamage(float baseDamage) {
    return Number(R(baseDamage));
}

std::string StatsText::MoveSpeed(float speed) {
    return Number(R(speed * 100) / 100);
}

std::string StatsText::AttackSpeed(float startTimeBtwShots) {
    // Written as a negation so that NaN is caught too.
    if (!(startTimeBtwShots > 0)) return "-";
    return Number(R(100 / startTimeBtwShots) / 100);
}

std::string StatsText::Critical(float critRate) {
    // 0.125 becomes 12.5, rounds to the even 12 and reads "12%".
    return Number(R(critRate * 100) / 100 * 100) + "%";
}

std::string StatsText::ExpGain(float expReceived) {
    std::string text = "X";
    text += engine::TextFormat::Fixed(expReceived, 2);
    return text;
}

std::string StatsText::Regen(float maxHealth, float healthRegen) {
    return Number(R(maxHealth * healthRegen)) + " HP/s";
}

std::string StatsText::Magnet(float rangeMagnet) {
    return Number(rangeMagnet);
}

std::string StatsText::Luck(float luck) {
    return Number(luck * 100);
}

std::string StatsText::Whole(int32_t value) {
    return std::to_string(value);
}

} // namespace game
