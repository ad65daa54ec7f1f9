#pragma once
// The template values of the skill objects that stay out after their cast: hit pauses, shot
// timings, speeds, hit areas and sizes, in world units and seconds. Damage comes from the casts.
#include "engine/core/Math.h"

namespace content {

struct ElectricBallDef {
    float startTimeDame = 0.35f; ///< s between two hits of one ball
    float angle = 72;            ///< degrees between the combo shot directions of neighbouring balls
    float timeCombo = 0.8f;      ///< s to the first combo shot
    float startTimeCombo = 0.8f; ///< s between combo shots
    float radius = 0.45f;
    float spriteScale = 1.3f;
};
inline constexpr ElectricBallDef kElectricBall{};

struct ComboShotDef {
    float timedestroy = 0.9f; ///< s of flight (25 units per second)
    float radius = 0.25f;
    float spriteScale = 1.1f;
};
inline constexpr ComboShotDef kEBallShot{};

struct GhostSwordDef {
    float speed = 14;                ///< units per second between its five points
    engine::Vec2 blade{1.6f, 0.45f}; ///< capsule along its x axis
    float spriteScale = 1.3f;
};
inline constexpr GhostSwordDef kGhostSword{};

struct BubbleDef {
    float timeDestroy = 5.5f; ///< s of a bubble's flight: at 3 a second it outreaches the turrets' range
    float rootScale = 6;      ///< world size of its unit-less collider radius (0.0833 x 6 = 0.5)
    float spriteScale = 1.1f;
    float blastRadius = 0.3f; ///< collider radius an explosive bubble grows to, before the scale
    float turretRing = 1.4f;  ///< turrets around the hero
    float turretScale = 1.1f;
    float range = 15;
};
inline constexpr BubbleDef kBubble{};

struct StatikkDef {
    float radius = 0.35f;
    float spriteScale = 1.2f;
    float trailWidth = 0.18f;
    float trailSeconds = 0.25f;
};
inline constexpr StatikkDef kStatikkBolt{};

inline constexpr float kOrbitVoiceVolume = 0.2f;

} // namespace content
