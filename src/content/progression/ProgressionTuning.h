#pragma once
// The level system's scene values.

namespace content {

struct LevelDef {
    /// Experience of the first level; each level needs 12/11 of the one before (about 26x this to
    /// reach level 15, 126x for level 30). Gems give 1, 4 and 10; half of all kills drop a small one.
    /// The crowd is thick from the first minute, so a card comes every few seconds early on; more
    /// than this and the first minutes are one menu after another and every level shortens the
    /// burst interval, burying a fresh hero.
    float firstTargetExp = 20;
    /// Experience multiplier before the "PW_Exp" power-up is added (1 = neutral).
    float expReceived = 1;
};

inline constexpr LevelDef kLevels{};

} // namespace content
