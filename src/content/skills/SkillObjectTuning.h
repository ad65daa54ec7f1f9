#pragma once
// The skill objects' template values: lifetimes, speeds, hit areas and sizes, in world units and
// seconds. Damage comes from the casts (the hero's damage plus the skill table's bonus), except the
// fire patch, which keeps its own.
#include "engine/core/Math.h"

namespace content {

struct StrikeDef {
    float timeDestroy = 0.5f; ///< s of life, and from a hit to its return
    float radius = 0.8f;      ///< hit circle
    float spriteScale = 1;
    float damage = 0; ///< kept only by the fire patch
};
inline constexpr StrikeDef kThunderStrike{0.45f, 0.9f, 1.2f};
inline constexpr StrikeDef kFirePatch{1.6f, 1.1f, 1.5f, 30};

struct BeamDef {
    float timeDestroy = 0.4f;
    float length = 7; ///< from the muzzle along its x axis
    float width = 0.9f;
};
inline constexpr BeamDef kKamehaBeam{};

struct FlyingDef {
    float speed = 10;      ///< units per second where the object sets its own pace
    float timeDestroy = 2; ///< s before its end or return
    float radius = 0.35f;  ///< hit circle
    float spriteScale = 1;
};
inline constexpr FlyingDef kLightArrow{14, 1.6f, 0.35f, 1.2f};
inline constexpr FlyingDef kShuriken{0, 0, 0.45f, 1.3f};
inline constexpr FlyingDef kFireSlashBlade{14, 1.2f, 0.7f, 1.3f};
inline constexpr FlyingDef kWaterBall{0, 3, 0.45f, 1.2f};
inline constexpr FlyingDef kSkullShot{9, 3, 0.35f, 1};
inline constexpr FlyingDef kRainStar{0, 0.25f, 0.8f, 1.4f}; ///< falls by tween; returns 0.25 s after a hit
inline constexpr FlyingDef kSpear{0, 10, 0.35f, 2.2f};      ///< crosses by tween; returned by the cast

struct SkillSlashDef {
    float timeDestroy = 0.3f;
    engine::Vec2 area{1.6f, 2.2f};
    float reach = 0.9f; ///< the area's centre ahead of the muzzle
    float spriteScale = 1.6f;
};
inline constexpr SkillSlashDef kSkillSlash{};

inline constexpr float kSkillVoiceVolume = 0.22f;

} // namespace content
