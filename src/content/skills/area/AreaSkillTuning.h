#pragma once
// The lingering skill objects' template values, in world units and seconds. Their damage, slows and
// sizes on the table side come from the casts (content/progression/SkillTable for the table's).
#include <cstddef>

namespace content {

struct FireShieldDef {
    float radius = 1.7f;         ///< the ring's circle round the hero
    float startimeDamge = 0.35f; ///< s of rest after each burn
    float spriteScale = 1.7f;    ///< the 2-unit look to the circle
};
inline constexpr FireShieldDef kFireShield{};

struct MolotovDef {
    float radius = 1.6f;    ///< the fire ring's circle
    float ringScale = 1.1f; ///< the 3-unit ring look to the circle
    float bottleScale = 1.4f;
};
inline constexpr MolotovDef kMolotov{};

struct TornadoDef {
    float radius = 0.8f;
    float timeDestroy = 5;
    std::size_t waypoints = 5;
    float spriteScale = 1.3f;
};
inline constexpr TornadoDef kTornado{};

struct IceFieldDef {
    float TimeDestoy = 4;
    float startTimeThunder = 1;      ///< s between two rounds of strikes
    float radius = 1;                ///< before the field's scale: the circle's radius is then rangeIce
    float spriteScale = 2.0f / 3.0f; ///< the 3-unit look to that circle
};
inline constexpr IceFieldDef kIceField{};

struct WispDef {
    float timedestroy = 10;       ///< ten 1 s pulses
    float electricRadius = 0.25f; ///< before the pulse; a pulse of 12 takes it to 3.25
    float orbScale = 1.3f;
};
inline constexpr WispDef kWisp{};

} // namespace content
