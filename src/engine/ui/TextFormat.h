#pragma once
// Number formatting for labels the player reads (timers, damage, prices, percentages).
#include <string>

namespace engine {

struct TextFormat {
    /// Nearest int, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). NaN reads 0;
    /// values beyond int's range clamp to it.
    static int RoundHalfEven(float value);
    /// Shortest text that reads back as the same float, plain decimal, no trailing zeros:
    /// 1.25 -> "1.25", 2 -> "2", 0.1f -> "0.1", -0 -> "0".
    static std::string Shortest(float value);
    /// Zero-padded to at least `digits` digits, the sign in front: 5 -> "05", -5 -> "-05", 123 -> "123".
    static std::string Padded(int value, int digits = 2);
    /// Exactly `decimals` decimals, rounded to nearest from the float's exact value: 1.5 -> "1.50".
    /// A value that rounds to zero shows no minus sign.
    static std::string Fixed(float value, int decimals = 2);
};

} // namespace engine
