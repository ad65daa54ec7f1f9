#pragma once
// The mini-bosses' own numbers: skill intervals in seconds, sizes in world units.
namespace content {

struct GlutmonTuning {
    float roarInterval = 9;
    float roarSeconds = 3.2f; ///< the whole roar clip
    float openAt = 0.2f;      ///< normalized: the mouth opens after a 0.64 s wind-up
    float biteAt = 0.8f;      ///< the bite, 1.9 s of pull later
    float closeAt = 0.9f;
    float cycloneRadius = 7;
    float mouthRadius = 1.6f; ///< round the body, which ever way it faces
};

struct PumpkingTuning {
    float throwInterval = 6;
    float nightmareInterval = 20;
    float throwSeconds = 0.8f;
    float throwAt = 0.5f;
    float teleportSeconds = 0.4f;
    float bulletRadius = 0.35f;
    float blindSeconds = 2; ///< a direct hit with the shadow bullet
    float holeSeconds = 3;
    float holeDelay = 2; ///< the bullet's own wait before its hole (ShadowBullet)
};

struct SlimoTuning {
    float jumpInterval = 8;
    float leapSeconds = 1.5f; ///< the leap clip, as long as the arc
    float spitSeconds = 0.7f;
    float splashSeconds = 0.6f;
    float spitAt = 0.5f;
    float poisonSeconds = 3;
    float acidDamage = 20;
    float acidReach = 1.6f;   ///< half the width of the splash round the body
    float quakeRadius = 0.3f; ///< before the zone's scale (15 to 20): 4.5 to 6 units
};

inline constexpr GlutmonTuning kGlutmon{};
inline constexpr PumpkingTuning kPumpking{};
inline constexpr SlimoTuning kSlimo{};

} // namespace content
