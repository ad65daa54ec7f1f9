#pragma once
// Keys by physical position. The values are the USB keyboard usage codes, which SDL's scancodes use
// too, so the input layer stores both in one table and game code never needs SDL's names.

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
};

} // namespace engine
