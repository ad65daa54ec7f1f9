#pragma once
// The hero's scene values: what the classes that do not set their own numbers start with.
#include "engine/core/Math.h"

namespace content {

struct HeroDef {
    /// Units per second (Warrior, BoomMan and Archer; the others set their own).
    float speed = 5.5f;
    /// Warrior, Archer and Rogue; the others set their own.
    float maxHealth = 100.0f;
    /// Handed to enemies for their drop chances.
    float luck = 0.0f;
    /// Flat reduction of each hit (a hit always costs at least 1).
    int armor = 0;
    /// Projectiles per basic attack.
    int countProjectile = 1;
};

inline constexpr HeroDef kHero{};

/// What the hero's status effects look like, and how often poison bites.
struct HeroEffectDef {
    engine::Color slow{0.55f, 0.75f, 1.0f};
    engine::Color ignite{1.0f, 0.55f, 0.2f};
    engine::Color stun{1.0f, 0.95f, 0.45f};
    engine::Color poisoned{0.55f, 1.0f, 0.45f};
    /// Seconds between poison ticks.
    float startTimeDamage_Poison = 1.0f;
    /// The world while blinded; also the hero's faint glow when not.
    engine::Color worldColor{0.16f, 0.14f, 0.2f};
    /// The hero's light while blinded: the only place the world still shows.
    engine::Color playerSightColor{1.0f, 0.93f, 0.78f};
};

inline constexpr HeroEffectDef kHeroEffect{};

/// The pad's and the screen's shake when the hero is hit.
struct HitFeelDef {
    float strength = 0.45f; ///< both motors, 0..1
    int ms = 120;
    float minGap = 0.25f;     ///< game seconds between shakes
    float heavyShare = 0.08f; ///< a hit taking this share of the maximum health shakes the screen
    float heavyShake = 0.6f;
};

inline constexpr HitFeelDef kHitFeel{};

} // namespace content
