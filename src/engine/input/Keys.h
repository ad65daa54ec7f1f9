#pragma once
// Keys by physical position. The values are the USB keyboard usage codes, which SDL's scancodes use
// too, so the input layer indexes its key table with the event's code as it comes and game code never
// needs SDL's names.

#include <cstddef>

namespace engine {

enum class Key : int {
    A = 4,
    D = 7,
    S = 22,
    W = 26,
    Enter = 40,
    Escape = 41,
    Space = 44,
    Right = 79,
    Left = 80,
    Down = 81,
    Up = 82,
    KeypadEnter = 88,
    Back = 270, ///< Android's back key
};

/// Size of the key table: every usage code a key event can carry is below it.
inline constexpr std::size_t kKeyCount = 512;

} // namespace engine
