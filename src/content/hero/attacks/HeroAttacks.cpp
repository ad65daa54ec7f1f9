/*
 * Builds the projectile prefabs heroes throw, wires them to their sounds and hit flashes, and
 * copies them into a hero's lists. BuildHeroAttackTemplates resolves the looks once, then makes
 * each hit flash just before the shot that refers to it. Nearly all shot builders share one path:
 * Shot creates the root, then come shape, light and sound, then the game component that receives
 * pointers to those parts, so the order inside a builder matters. The results are not passed along
 * by the builders; Found collects them again by name, which is why first and repeated calls return
 * the same set.
 */
#include "content/hero/attacks/HeroAttacks.h"

#include "content/hero/attacks/HeroAttackFx.h"
#include "content/hero/attacks/HeroAttackTuning.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/CheckTargets.h"
#include "game/hero/Warrior.h"
#include "game/hero/attacks/Archer_Bullet.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/hero/attacks/Boom.h"
#include "game/hero/attacks/Bullet.h"
#include "game/hero/attacks/Bullet_Mage.h"
#include "game/hero/attacks/Bullet_Poison.h"
#include "game/hero/attacks/Bullet_Slash.h"
#include "game/hero/attacks/Toxic_Bottle.h"
#include "game/meta/PlaysoundOnStart.h"

namespace content {

using namespace engine;
namespace names = attack_names;
using attack_fx::Looks;

namespace {

/// A projectile root: the poison rider first (it must hear a hit before the shot may go back to the
/// pool inside its own callback), a gravity-free body and a sprite child that can scale freely.
Entity* Shot(World& world, const char* name, LookId look) {
    Entity* t = world.CreateTemplate(name);
    t->Add<game::Bullet_Poison>();
    AddParts(*t, nullptr,
             {.look = LookPart{.id = look, .child = "Sprite", .sortingOrder = kProjectileOrder},
              .body = kSensingShotBody});
    return t;
}

/// The shot's sound player; the shot's own rules or its cosmetics say when it speaks.
game::PlaysoundOnStart* Voice(Entity* t, const char* clip) {
    // Leaves eachLife, volume and hitFlash at their defaults, unlike Cosmetics.
    return AddVoice(*t, {.clip = clip});
}

// The last argument is fixed here, so trails differ only in width and head colour.
void Trail(Entity* t, float width, Color head) {
    AddTrail(*t, width, head, 0.18f);
}

// Intensity is the same for each light made here; a light that must start switched off calls
// AddGlow itself, as the bomb does.
void Glow(Entity* t, Color color, float radius) {
    AddGlow(*t, {.color = color, .radius = radius, .intensity = 0.9f});
}

// Scales only the child, so a collider on the root keeps the size its tuning gives. Relies on the
// child name "Sprite" that Shot sets, so the two must change together.
void ScaleArt(Entity* t, float scale) {
    t->transform.Find("Sprite")->entity().transform.SetLocalScale({scale, scale, 1});
}

/// The voice and hit flash of a shot whose own rules have none; added before the shot's component
/// (see ShotFx).
game::PlaysoundOnStart* Cosmetics(Entity* t, Entity* spark, const char* clip) {
    // The flash may be null: the toxic bottle passes none.
    return AddVoice(*t, {.clip = clip, .eachLife = true, .volume = kShotVolume, .hitFlash = spark});
}

Entity* BuildSlash(World& world, const Looks& looks, Entity* spark) {
    Entity* t = Shot(world, names::kSlash, looks.slash);
    Transform& art = t->transform.Find("Sprite")->entity().transform;
    // The picture and the sensor box below are pushed forward by the same reach. Changing only one
    // would make the slash hit somewhere other than where it is drawn.
    art.SetLocalPosition({kSlash.reach, 0, 0});
    art.SetLocalScale({kSlash.spriteScale, kSlash.spriteScale, 1});
    AddBox(*t, kHeroShotSensor, kSlash.areaSize, {kSlash.reach, 0});
    auto* slash = t->Add<game::Bullet_Slash>();
    slash->timeDestroy = kSlash.timeDestroy;
    slash->speed = kSlash.speed;
    slash->BulletNotRotation = kSlash.BulletNotRotation;
    slash->effectDestroy = spark;
    slash->_playsoundOnStart = Voice(t, kSlashSounds.shot);
    slash->_animator = t->Add<Animator>(attack_fx::SlashController());
    return t;
}

Entity* BuildBomb(World& world, const Looks& looks, Entity* spark) {
    Entity* t = Shot(world, names::kBomb, looks.bomb);
    t->Get<Body>()->overlapOnly = false; // the bomb also bumps
    // Copies the sensor's settings and clears only the sensor flag, so the bumping circle
    // otherwise matches the blast circle added next.
    ShapePart solid = kHeroShotSensor;
    solid.isSensor = false;
    AddCircle(*t, solid, kBomb.bodyRadius);
    AddCircle(*t, SwitchedOff(kHeroShotSensor), kBomb.blastRadius); // the "Boom" state switches it on
    // Spelled out instead of going through Glow, which has no way to create the light disabled.
    AddGlow(*t, {.color = Color::Hex(0xffa040), .radius = 3.5f, .intensity = 0.9f, .enabled = false});
    Voice(t, kBombSounds.shot);
    auto* boom = t->Add<game::Boom>();
    boom->damage = kBomb.damage;
    boom->speed = kBomb.speed;
    boom->timeboom = kBomb.timeboom;
    boom->scale = kBomb.scale;
    boom->timeDestroy = kBomb.timeDestroy;
    boom->BulletNotRotation = kBomb.BulletNotRotation;
    boom->effectDestroy = spark;
    boom->spri = t->FindInChildren<SpriteRenderer>(true);
    boom->_animator = t->Add<Animator>(attack_fx::BombController(looks));
    return t;
}

// Shared by the arrow and the dagger. Component must have the fields _playsoundOnStart and rb;
// both pointers refer to parts of the same entity, the body having come from Shot. The voice is
// created before the component, as Cosmetics asks.
template <class Component>
Entity* BuildStraightShot(World& world, const char* name, LookId look, const ShotDef& def, Color trail,
                          const AttackSoundDef& sounds, Entity* spark) {
    Entity* t = Shot(world, name, look);
    ScaleArt(t, def.spriteScale);
    AddBox(*t, kHeroShotSensor, def.hitBox);
    Trail(t, def.trailWidth, trail);
    game::PlaysoundOnStart* voice = Cosmetics(t, spark, sounds.shot);
    auto* shot = t->Add<Component>();
    shot->_playsoundOnStart = voice;
    shot->rb = t->Get<Body>();
    return t;
}

// One row of the bolt table. Exactly one colour flag is set in each row, and sounds is a
// reference, so the definition it names must outlive the row.
struct BoltKind {
    const char* name;
    LookId look;
    Color glow;
    bool red, blue, yellow;
    const AttackSoundDef& sounds;
    Entity* spark;
};

// All three colours get the same collider and trail width; the row decides look, light, sounds,
// flash and flags.
Entity* BuildBolt(World& world, const BoltKind& kind, const Looks& looks) {
    Entity* t = Shot(world, kind.name, kind.look);
    auto* circle = AddCircle(*t, kHeroShotSensor, kBolt.radius);
    Glow(t, kind.glow, kBolt.glowRadius);
    // The trail reuses the glow's colour at 0.7 alpha, so a new bolt colour is set in one place.
    Trail(t, 0.2f, {kind.glow.r, kind.glow.g, kind.glow.b, 0.7f});
    Cosmetics(t, kind.spark, kind.sounds.shot);
    auto* bolt = t->Add<game::Bullet_Mage>();
    bolt->isRed = kind.red;
    bolt->isBlue = kind.blue;
    bolt->isYellow = kind.yellow;
    bolt->circleShape = circle;
    // Only the red bolt gets an Animator; for the others _animator keeps whatever the component
    // starts with.
    if (kind.red) bolt->_animator = t->Add<Animator>(attack_fx::RedBoltController(looks));
    return t;
}

// Same steps as a straight shot plus a light, but the component is handed only its force, with no
// voice or body pointer.
Entity* BuildSwordIce(World& world, const Looks& looks, Entity* spark) {
    Entity* t = Shot(world, names::kSwordIce, looks.swordIce);
    ScaleArt(t, kSwordIce.spriteScale);
    AddBox(*t, kHeroShotSensor, kSwordIce.hitBox);
    Trail(t, 0.3f, Color::Hex(0x9fe8ff, 0.8f));
    Glow(t, Color::Hex(0x9fe8ff), 1.6f);
    Cosmetics(t, spark, kSwordIceSounds.shot);
    auto* sword = t->Add<game::BL_SwordIce>();
    sword->force = kSwordIce.force;
    return t;
}

Entity* BuildToxicBottle(World& world, const Looks& looks, Entity* spark) {
    Entity* t = Shot(world, names::kToxicBottle, looks.bottle);
    ScaleArt(t, kToxicBottle.spriteScale);
    AddCircle(*t, kHeroShotSensor, kToxicBottle.bodyRadius);
    Cosmetics(t, nullptr, kBottleSounds.shot); // it flashes as it breaks, from its animation
    auto* bottle = t->Add<game::Toxic_Bottle>();
    bottle->colorstart = kToxicBottle.colorstart;
    bottle->TimePoisonous = kToxicBottle.TimePoisonous;
    bottle->timeDestroy = kToxicBottle.timeDestroy;
    bottle->poisonLimit = kToxicBottle.poisonLimit;
    bottle->poisonStack = kToxicBottle.poisonStack;
    // The cloud's rising bubbles; the "Exploded" state turns them on and off.
    auto* bubbles = t->Add<ParticleEmitter>();
    bubbles->burst.look = looks.bubble;
    bubbles->burst.angle = 90;
    bubbles->burst.spread = 50;
    bubbles->burst.speedMin = 0.4f;
    bubbles->burst.speedMax = 1.1f;
    bubbles->burst.drag = 0.5f;
    bubbles->burst.lifeMin = 0.6f;
    bubbles->burst.lifeMax = 1.1f;
    // Bubbles start within 80 percent of the cloud's radius, which keeps them off its very edge; a
    // radius of 2 would give 1.6.
    bubbles->burst.radius = kToxicBottle.cloudRadius * 0.8f;
    bubbles->burst.startSize = 0.35f;
    bubbles->burst.endSize = 0.15f;
    bubbles->burst.startColor = Color::Hex(0xe8ff70);
    // Ends at zero alpha, so a bubble fades out instead of vanishing at the end of its life.
    bubbles->burst.endColor = Color::Hex(0x80e040, 0);
    bubbles->burst.order = kProjectileOrder - 25;
    // Not stored in the component, unlike the animators of the slash, the bomb and the red bolt.
    t->Add<Animator>(attack_fx::BottleController(looks, spark));
    return t;
}

// The order of both lists is a contract, since heroes pick by index. The blue bolt appears twice
// on purpose: at index 4 it fills the Mage's place among the seven, and it is also the middle one
// of the three bolts.
HeroAttackTemplates Found(World& world) {
    const auto find = [&world](const char* name) { return Ref<Entity>(world.FindTemplate(name)); };
    HeroAttackTemplates out;
    out.projectiles = {find(names::kSlash),      find(names::kBomb),     find(names::kArrow),
                       find(names::kDagger),     find(names::kBoltBlue), find(names::kSwordIce),
                       find(names::kToxicBottle)};
    out.projectilesMage = {find(names::kBoltRed), find(names::kBoltBlue), find(names::kBoltYellow)};
    return out;
}

} // namespace

HeroAttackTemplates BuildHeroAttackTemplates(World& world, TextureAtlas* atlas) {
    // The slash alone stands for the whole set, so its name must not be registered by other code
    // before this runs.
    if (world.FindTemplate(names::kSlash)) return Found(world);
    const Looks looks = attack_fx::FindLooks(atlas);
    // Takes the hit clip from the same sound definition whose shot clip the projectile uses,
    // keeping the pair together.
    const auto spark = [&](const char* name, const SparkDef& def, const AttackSoundDef& sounds) {
        return attack_fx::BuildSpark(world, looks, name, def, sounds.hit);
    };
    BuildSlash(world, looks, spark(names::kSlashSpark, kSlashSpark, kSlashSounds));
    BuildBomb(world, looks, spark(names::kBombSpark, kBombSpark, kBombSounds));
    BuildStraightShot<game::Archer_Bullet>(world, names::kArrow, looks.arrow, kArrow,
                                           Color::Hex(0xfff0c0, 0.6f), kArrowSounds,
                                           spark(names::kArrowSpark, kArrowSpark, kArrowSounds));
    BuildStraightShot<game::Bullet>(world, names::kDagger, looks.dagger, kDagger, Color::Hex(0xd0d8e8, 0.6f),
                                    kDaggerSounds, spark(names::kDaggerSpark, kDaggerSpark, kDaggerSounds));
    // The flags are positional: red, blue, yellow. Filling the table also builds the three sparks,
    // so they exist before the loop makes the first bolt.
    const BoltKind bolts[] = {
        {names::kBoltRed, looks.boltRed, Color::Hex(0xff5040), true, false, false, kRedBoltSounds,
         spark(names::kRedBoltSpark, kRedBoltSpark, kRedBoltSounds)},
        {names::kBoltBlue, looks.boltBlue, Color::Hex(0x50a0ff), false, true, false, kBlueBoltSounds,
         spark(names::kBlueBoltSpark, kBlueBoltSpark, kBlueBoltSounds)},
        {names::kBoltYellow, looks.boltYellow, Color::Hex(0xffd040), false, false, true, kYellowBoltSounds,
         spark(names::kYellowBoltSpark, kYellowBoltSpark, kYellowBoltSounds)},
    };
    for (const BoltKind& kind : bolts)
        BuildBolt(world, kind, looks);
    BuildSwordIce(world, looks, spark(names::kSwordIceSpark, kSwordIceSpark, kSwordIceSounds));
    BuildToxicBottle(world, looks, spark(names::kBottleSpark, kBottleSpark, kBottleSounds));
    return Found(world);
}

void ApplyHeroAttackTemplates(game::Warrior& hero, const HeroAttackTemplates& templates) {
    // assign replaces what the hero held before, so applying the templates twice does not double
    // the lists.
    hero.projectiles.assign(templates.projectiles.begin(), templates.projectiles.end());
    hero.projectilesMage.assign(templates.projectilesMage.begin(), templates.projectilesMage.end());
}

Entity* AddCheckTargetsArea(World& world, Entity* hero) {
    Entity* area = world.CreateObject("CheckTargets", hero);
    AddCircle(*area, {.layer = "HeroSensor"}, kCheckTargets.radius);
    area->Add<game::CheckTargets>();
    return area;
}

} // namespace content
