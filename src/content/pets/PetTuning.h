#pragma once
// The companions' scene values: ranges, timers, capacities and where they stand. Distances in world
// units, times in seconds.
#include "engine/core/Math.h"

namespace content {

struct GhostPetDef {
    float range = 15;
    float startTimeBtwShots = 0.9f;
    float startTimeSkill = 6;
    int countSkill = 1;
    engine::Vec3 offset{-1.1f, 0.9f, 0}; // beside the hero's shoulder
};
inline constexpr GhostPetDef kGhostPet;

struct FairyQueenDef {
    float range = 15;
    float startTimeBtwShots = 1.2f;
    float startTimeSkill = 12;
    float healthRegen = 1.1f;
    engine::Vec3 offset{1.1f, 0.9f, 0};
    float shotSpeed = 9;
    float shotTimeDestroy = 3;
    float shotRadius = 0.22f;
    float buffSeconds = 0.6f; // the "Skill" clip; Buff lands halfway
};
inline constexpr FairyQueenDef kFairyQueen;

struct CollectorDef {
    float maxDistance = 6;
    float range = 8;
    float expMax = 100;
    float rate = 1.1f;
    float heroTouchRadius = 0.9f;
    float gemTouchRadius = 0.6f;
    engine::Vec2 spawnOffset{3.5f, -2.5f}; // from the hero's start
    float labelHeight = 0.95f;
};
inline constexpr CollectorDef kCollector;

struct BuddyDef {
    float maxDistance = 4;
    float rangeAttack = 115;
    float startTimeBtwShots = 0.8f;
    float touchRadius = 1.4f;
    engine::Vec2 spawnOffset{-7, 5}; // from the hero's start
    float appearsAfter = 90;         // the price follows the gold of that moment
    float labelHeight = 1.0f;
    float shotRadius = 0.15f;
};
inline constexpr BuddyDef kBuddy;

struct ArchangelDef {
    float range = 15;
    float startTimeBtwShots = 1.6f;
    float damage = 12;
    float attackSeconds = 0.45f; // the "Attack" clip; the slash leaves at 60 %
};
inline constexpr ArchangelDef kArchangel;

} // namespace content
