#pragma once
// The heroes' basic-attack projectile templates: one per class, indexed by IDChar, and the Mage's
// three bolts. Each carries Bullet_Poison for the poison item, its own look, hit effect and sound.
#include <array>

#include "engine/core/Handle.h"

namespace engine {
class Entity;
class TextureAtlas;
class World;
} // namespace engine

namespace game {
class Warrior;
}

namespace content {

/// Template names, for FindTemplate and for skills that share a projectile (the Boom, Sword Ice and
/// Singed skills use the bomb, the sword and the bottle).
namespace attack_names {
inline constexpr const char* kSlash = "HeroSlash";
inline constexpr const char* kBomb = "HeroBomb";
inline constexpr const char* kArrow = "HeroArrow";
inline constexpr const char* kDagger = "HeroDagger";
inline constexpr const char* kBoltRed = "HeroBoltRed";
inline constexpr const char* kBoltBlue = "HeroBoltBlue";
inline constexpr const char* kBoltYellow = "HeroBoltYellow";
inline constexpr const char* kSwordIce = "HeroSwordIce";
inline constexpr const char* kToxicBottle = "HeroToxicBottle";
// Each shot's own hit flash.
inline constexpr const char* kSlashSpark = "FxSlashHit";
inline constexpr const char* kBombSpark = "FxBombHit";
inline constexpr const char* kArrowSpark = "FxArrowHit";
inline constexpr const char* kDaggerSpark = "FxDaggerHit";
inline constexpr const char* kRedBoltSpark = "FxRedBoltHit";
inline constexpr const char* kBlueBoltSpark = "FxBlueBoltHit";
inline constexpr const char* kYellowBoltSpark = "FxYellowBoltHit";
inline constexpr const char* kSwordIceSpark = "FxSwordIceHit";
inline constexpr const char* kBottleSpark = "FxBottleBreak";
} // namespace attack_names

struct HeroAttackTemplates {
    /// By IDChar: slash, bomb, arrow, dagger, (the Mage's entry: the blue bolt), ice sword, bottle.
    std::array<engine::Ref<engine::Entity>, 7> projectiles;
    /// Red, blue, yellow: the Mage draws one at random per bolt.
    std::array<engine::Ref<engine::Entity>, 3> projectilesMage;
};

/// Builds the templates (and their hit effects) once; a later call finds and returns the same ones.
/// Needs no other template. `atlas` may be null (headless tests): looks stay empty. Colliders take
/// their layers from the world's PhysicsWorld service when there is one.
HeroAttackTemplates BuildHeroAttackTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Writes `projectiles` and `projectilesMage` of a hero (template) before its creation runs.
void ApplyHeroAttackTemplates(game::Warrior& hero, const HeroAttackTemplates& templates);

/// Adds the in-reach area: a child "CheckTargets" with a trigger circle on "HeroSensor" and the
/// CheckTargets component. For heroes built without one.
engine::Entity* AddCheckTargetsArea(engine::World& world, engine::Entity* hero);

} // namespace content
