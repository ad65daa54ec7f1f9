#pragma once
// The texts of the in-run stats table, one per label, from the raw hero numbers.
// Every value that is not a whole number is written in its shortest decimal form, but at no more than
// six significant digits: a float sum such as 0.2 + 0.07 reads back as 27.000002 after the "x 100" of a
// percentage, and the panel must show 27.
#include <cstdint>
#include <string>

namespace game {

struct StatsText {
    /// Shortest decimal form at six significant digits at most, no trailing zeros: 27.0000019 -> "27",
    /// 6.25 -> "6.25", 12345678 -> "12345678". NaN and infinities read "-".
    static std::string Number(float value);
    /// The hero's maximum health as it is.
    static std::string MaxHealth(float maxHealth);
    /// Rounded to a whole number, halves to even.
    static std::string BaseDamage(float baseDamage);
    /// Two decimals at most: 6.256 -> "6.26".
    static std::string MoveSpeed(float speed);
    /// Basic attacks per second, two decimals at most: 0.8 -> "1.25", 0.3 -> "3.33". An interval that is
    /// not above 0 has no rate and reads "-".
    static std::string AttackSpeed(float startTimeBtwShots);
    /// Whole percent after rounding the rate to two decimals: 0.07 -> "7%".
    static std::string Critical(float critRate);
    /// "X" and always two decimals: 1.1 -> "X1.10".
    static std::string ExpGain(float expReceived);
    /// Health healed per second, a whole number: 200 x 0.005 -> "1 HP/s".
    static std::string Regen(float maxHealth, float healthRegen);
    /// The magnet area's radius as it is.
    static std::string Magnet(float rangeMagnet);
    /// In percent, not rounded: 0.05 -> "5".
    static std::string Luck(float luck);
    static std::string Whole(int32_t value);
};

} // namespace game
