#pragma once
// The basic-attack projectiles' animations and hit effects (used by HeroAttacks.cpp).
#include <array>
#include <memory>

#include "content/hero/attacks/HeroAttackTuning.h"
#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
class AnimatorController;
class Entity;
class World;
} // namespace engine

namespace content::attack_fx {

/// Every look the attacks use; all kNoLook without an atlas.
struct Looks {
    engine::LookId slash = engine::kNoLook, bomb = engine::kNoLook, arrow = engine::kNoLook,
                   dagger = engine::kNoLook, boltRed = engine::kNoLook, boltBlue = engine::kNoLook,
                   boltYellow = engine::kNoLook, swordIce = engine::kNoLook, bottle = engine::kNoLook,
                   cloud = engine::kNoLook, spark = engine::kNoLook, bubble = engine::kNoLook;
    std::array<engine::LookId, 4> explosion{engine::kNoLook, engine::kNoLook, engine::kNoLook,
                                            engine::kNoLook};
};
Looks FindLooks(engine::TextureAtlas* atlas);

/// A flash and a burst of sparks that end by themselves: a pooled copy goes back to the pool, a
/// plain copy is destroyed, when its state ends. `sound` is its voice, played when it appears.
engine::Entity* BuildSpark(engine::World& world, const Looks& looks, const char* name, const SparkDef& def,
                           const char* sound);

/// "Swing": the slash's crescent fades and widens over its life.
std::shared_ptr<engine::AnimatorController> SlashController();
/// "Fly" (fuse flicker) -> "Boom" on the trigger: the blast trigger switches on, the body's solid
/// collider off, explosion frames play -> "Done": hidden until the bomb is destroyed.
std::shared_ptr<engine::AnimatorController> BombController(const Looks& looks);
/// "Fly" -> "Boom" on the trigger: the bolt stops and its circle widens under explosion frames.
std::shared_ptr<engine::AnimatorController> RedBoltController(const Looks& looks);
/// "Fly" -> "Exploded" on the trigger: the bottle bursts (a pooled `splash` flash) into a wide poison
/// cloud that bubbles (its ParticleEmitter) and fades out.
std::shared_ptr<engine::AnimatorController> BottleController(const Looks& looks, engine::Entity* splash);

} // namespace content::attack_fx
