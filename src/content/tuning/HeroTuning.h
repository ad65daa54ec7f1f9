#pragma once
// The hero's scene values: what the classes that do not set their own numbers start with.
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

} // namespace content
