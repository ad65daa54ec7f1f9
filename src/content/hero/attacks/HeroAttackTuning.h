#pragma once
// Template values of the heroes' basic-attack projectiles: what the classes' attack rules leave to
// the projectiles' own data (lifetimes, fuses, sizes, knock-back, poison). World units and seconds.
#include <cstddef>

#include "engine/core/Math.h"

namespace content {

/// The Warrior's slash: an area at the hero's side, facing the target. A melee class, so the arc is
/// wide and reaches well past the hero's own body.
struct SlashDef {
    float timeDestroy = 0.3f;       ///< s from its first frame (a hit asks again; the first ask wins)
    float speed = 10;               ///< units/s of its one step at its first frame
    bool BulletNotRotation = false; ///< false: the area turns to face the target
    float reach = 2.0f;             ///< from the hero to the centre of the area, along the aim
    engine::Vec2 areaSize{3.0f, 4.2f};
    float spriteScale = 2.4f; ///< on the 20x28 px crescent
};

/// The BoomMan's bomb. It drifts toward a third of its target's world position, so it mostly goes
/// off near the hero: a short fuse and a wide blast make it a close-range weapon.
struct BombDef {
    float damage = 10;             ///< flat bonus on every bomb, on top of the hero's share
    float speed = 10;              ///< units/s
    float timeboom = 0.7f;         ///< fuse, s
    int scale = 2;                 ///< blast size factor once the fuse has run out
    float timeDestroy = 1.4f;      ///< s from its first frame; > fuse + blast
    bool BulletNotRotation = true; ///< a round bomb does not turn
    float bodyRadius = 0.35f;      ///< solid: bumping an enemy sets it off early
    float blastRadius = 1.0f;      ///< explosion trigger before the scale
    float blastSeconds = 0.4f;     ///< length of the "Boom" state
};

/// Arrows and daggers fly on their bodies; only their hit boxes and looks are ours.
struct ShotDef {
    engine::Vec2 hitBox{0.9f, 0.3f};
    float trailWidth = 0.12f;
    float spriteScale = 1;
};
inline constexpr ShotDef kArrow{{1.4f, 0.4f}, 0.10f, 1.4f};
inline constexpr ShotDef kDagger{{1.0f, 0.4f}, 0.14f, 1.3f};

/// The Mage's bolts.
struct BoltDef {
    float radius = 0.3f;           ///< circle collider
    float redBlastRadius = 1.5f;   ///< the red bolt's explosion widens its circle to this
    float redBlastSeconds = 0.25f; ///< length of its "Boom" state (the bolt goes back after 0.25 s)
    float glowRadius = 1.4f;       ///< small light around each bolt
};

/// The Arbelist's ice sword.
struct SwordIceDef {
    float force = 4; ///< enemy pushed with the sword's velocity times this (N per unit/s)
    engine::Vec2 hitBox{1.6f, 0.55f};
    float spriteScale = 1.25f; ///< on the 23x8 px blade
};

/// The Plague Doctor's bottle and the cloud it breaks into.
struct ToxicBottleDef {
    engine::Color colorstart = engine::Color::White();
    float TimePoisonous = 1.5f; ///< s of poison each frame inside the cloud renews
    float timeDestroy = 2;      ///< s the cloud lasts after the break
    int poisonLimit = 2;        ///< stacks one enemy can build from bottles
    int poisonStack = 0;
    float bodyRadius = 0.3f;
    float spriteScale = 1.2f; ///< on the 11x13 px bottle
    float cloudRadius = 1.6f; ///< the "Exploded" state widens the circle to this
    float cloudSeconds = 2;   ///< length of the "Exploded" state (fades out)
    float bubblesPerSecond = 16;
};

/// Clip names in the sound bank: the shot's own voice and its flash's.
struct AttackSoundDef {
    const char* shot;
    const char* hit;
};
inline constexpr AttackSoundDef kSlashSounds{"slash", "hit_blade"};
inline constexpr AttackSoundDef kBombSounds{"explosion", "hit"};
inline constexpr AttackSoundDef kArrowSounds{"atk_arrow", "hit_arrow"};
inline constexpr AttackSoundDef kDaggerSounds{"atk_dagger", "hit_blade"};
inline constexpr AttackSoundDef kRedBoltSounds{"atk_bolt", "hit_magic"};
inline constexpr const char* kRedBoltBurst = "fire_burst"; ///< the red bolt's explosion
/// Volume of a shot's voice as it is fired (shots come every second: under the hits and pickups).
inline constexpr float kShotVolume = 0.25f;
/// Volume of a hit flash's voice.
inline constexpr float kHitVolume = 0.3f;
inline constexpr AttackSoundDef kBlueBoltSounds{"atk_bolt", "hit_magic"};
inline constexpr AttackSoundDef kYellowBoltSounds{"atk_bolt", "hit_zap"};
inline constexpr AttackSoundDef kSwordIceSounds{"atk_ice", "hit_ice"};
inline constexpr AttackSoundDef kBottleSounds{"atk_throw", "hit_glass"};

/// A hit flash: a tinted spark sprite that widens and fades, and a burst of particles.
struct SparkDef {
    engine::Color tint = engine::Color::White();
    engine::Color particles = engine::Color::White();
    float size = 1;        ///< scale of the sprite and of the burst's speed and particle size
    int sparks = 8;        ///< particles in the burst
    float seconds = 0.22f; ///< life of the flash
    float startScale = 0.7f, endScale = 1.4f;
};
/// Pooled hit flashes of one kind out at once. Past it a new hit's flash replaces the oldest one that
/// has shown at least kSparkKept seconds, or none shows: a storm of hits reads as a few dozen flashes.
inline constexpr size_t kSparksOut = 96;
inline constexpr float kSparkKept = 0.08f;
inline constexpr SparkDef kSlashSpark{engine::Color{0.85f, 0.94f, 1, 1}, engine::Color{0.7f, 0.85f, 1, 1},
                                      1.1f, 9};
inline constexpr SparkDef kBombSpark{engine::Color{1, 0.75f, 0.38f, 1}, engine::Color{1, 0.55f, 0.2f, 1},
                                     0.9f, 10};
inline constexpr SparkDef kArrowSpark{engine::Color{1, 0.95f, 0.75f, 1}, engine::Color{0.85f, 0.7f, 0.45f, 1},
                                      0.7f, 6, 0.16f};
inline constexpr SparkDef kDaggerSpark{engine::Color{0.9f, 0.92f, 1, 1}, engine::Color{1, 1, 1, 1}, 0.75f, 7,
                                       0.18f};
inline constexpr SparkDef kRedBoltSpark{engine::Color{1, 0.45f, 0.3f, 1}, engine::Color{1, 0.6f, 0.2f, 1},
                                        1.0f, 10};
inline constexpr SparkDef kBlueBoltSpark{engine::Color{0.45f, 0.7f, 1, 1}, engine::Color{0.7f, 0.9f, 1, 1},
                                         0.9f, 9};
inline constexpr SparkDef kYellowBoltSpark{engine::Color{1, 0.9f, 0.35f, 1}, engine::Color{1, 1, 0.6f, 1},
                                           1.0f, 12, 0.3f};
inline constexpr SparkDef kSwordIceSpark{engine::Color{0.75f, 0.95f, 1, 1}, engine::Color{0.6f, 0.9f, 1, 1},
                                         1.1f, 12, 0.26f};
inline constexpr SparkDef kBottleSpark{engine::Color{0.7f, 1, 0.45f, 1}, engine::Color{0.55f, 0.9f, 0.3f, 1},
                                       1.2f, 14, 0.3f};

/// The hero's in-reach area (CheckTargets): the enemies skills may pick from.
struct CheckTargetsDef {
    float radius = 9;
};

inline constexpr SlashDef kSlash{};
inline constexpr BombDef kBomb{};
inline constexpr BoltDef kBolt{};
inline constexpr SwordIceDef kSwordIce{};
inline constexpr ToxicBottleDef kToxicBottle{};
inline constexpr CheckTargetsDef kCheckTargets{};

/// Sorting order of hero projectiles: above characters, below floating numbers.
inline constexpr int kProjectileOrder = 40;

} // namespace content
