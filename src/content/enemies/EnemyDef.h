#pragma once
// The tuning row of one enemy kind; JungleEnemies.cpp and DungeonEnemies.cpp hold one table per map.
#include <cstdint>

#include "engine/core/Math.h"

namespace content {

/// Where a kind sits in its map's director.
enum class EnemyRole : uint8_t {
    Mob,     ///< `mobs` 0-16, by `index`
    Ranged,  ///< `mobsRange`, by phase `index`
    Explode, ///< the exploding enemy
    Ring,    ///< `multi_1`, the ring enemy
    Escort,  ///< `Multi`, the boss escorts
    Event,   ///< `events` 0
    Debug,   ///< the debug enemy
};

/// How a kind hurts the hero besides touching it.
enum class EnemyAttack : uint8_t {
    Melee, ///< contact only; the attack clip is a lunge
    Board, ///< contact, and Mob_Board swings whenever the hero is within 4 units
    Shot,  ///< AttackRange: a pooled shot launched at the hero (jungle ranged kinds)
    Lob,   ///< SpawnBullet: a copied shot that flies on its own (the dungeon archer)
    Blast, ///< Suicidal: explodes within stopDistance
};

/// The death clip.
enum class DeathStyle : uint8_t {
    Squash, ///< flattens into a puddle
    Spin,   ///< spins and shrinks
    Pop,    ///< swells, then vanishes
    Topple, ///< falls over backwards
    Rise,   ///< drifts up and thins out (spirits)
};

struct EnemyDef {
    const char* name = "";      ///< template name
    const char* EnemyName = ""; ///< display name (boss bar, debug)
    EnemyRole role = EnemyRole::Mob;
    int index = 0;                               ///< slot in its role's list
    const char* look = "mob_slime";              ///< idle look; "<look>_0" and "<look>_1" are the walk frames
    engine::Color tint = engine::Color::White(); ///< sprite colour, restored after every effect
    float scale = 1;                             ///< size of the sprite and of the body collider
    float maxHealth = 20;
    float maxArmor = 0;        ///< shield points (0 = no shield, no bubble)
    int32_t damage = 5;        ///< contact damage, also added to every shot
    float speed = 2.5f;        ///< `speed` and `maxSpeed`, units per second
    float startTimeAttack = 1; ///< seconds between attacks
    EnemyAttack attack = EnemyAttack::Melee;
    float distanceAttackRange = 0; ///< ranged kinds: reach of the attack decision
    float stopDistance = 1;        ///< stops advancing here (ranged kinds keep their distance)
    float timeDestroy = 0.5f;      ///< seconds from death to the pool (covers the death clip)
    float mass = 1;                ///< kg of the body: heavier kinds shove lighter ones
    float radius = 0.38f;          ///< body collider radius before `scale`
    bool canDropChest = true;
    DeathStyle death = DeathStyle::Squash;
    float walkCycle = 0.5f;           ///< seconds per two-frame walk cycle
    const char* projectile = nullptr; ///< shot template (AttackRange: pooled; SpawnBullet: copied)
    const char* skin = nullptr;       ///< `newSkin` template: haveSkin when set
    float rangeRigi = 0;              ///< kinds whose clips call AddRigibody need >= 30
};

/// Seconds of the death clip; `timeDestroy` must not be shorter, or the clip is cut.
inline constexpr float kDeathClipSeconds = 0.45f;
/// Radius of the exploding enemy's blast, world units.
inline constexpr float kBlastRadius = 2.0f;
/// Seconds of the explosion clip, and the share of it before the blast.
inline constexpr float kBoomSeconds = 0.9f;
inline constexpr float kBoomFuse = 0.6f;

} // namespace content
