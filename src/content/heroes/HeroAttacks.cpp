/*
 * Assembles the heroes' basic-attack projectiles as world templates, each with its hit flash, and
 * hands them to a hero as two lists. Shot lays the common base (poison rider, body, sprite child).
 * A builder then adds colliders, looks and voice before the component that holds the shot's rules,
 * an order that matters because components hear a hit in turn. The templates live in the world
 * under fixed names, which is also how a repeated build is recognised and how Found gathers the
 * result. Numbers come from the tuning header; this code only wires them in.
 */
#include "content/heroes/HeroAttacks.h"

#include "content/heroes/HeroAttackFx.h"
#include "content/heroes/HeroAttackTuning.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Light2D.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "game/hero/CheckTargets.h"
#include "game/hero/Warrior.h"
#include "game/hero/projectiles/Archer_Bullet.h"
#include "game/hero/projectiles/Boom.h"
#include "game/hero/projectiles/Bullet.h"
#include "game/hero/projectiles/Bullet_Mage.h"
#include "game/hero/projectiles/Bullet_Slash.h"
#include "game/hero/projectiles/ShotFx.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/skills/BL_SwordIce.h"
#include "game/skills/Bullet_Poison.h"
#include "game/skills/Toxic_Bottle.h"

namespace content {

using namespace engine;
namespace names = attack_names;
using attack_fx::Looks;

namespace {

/// Layer index and the "Enemy"-only mask (hero shots pass walls), or the defaults without physics.
void OnLayer(World& world, Collider2D& c, const char* layer) {
    // Without the physics service the collider keeps the layer and mask it was created with, so
    // templates can still be built in a world that has no physics.
    auto* physics = world.Service<PhysicsWorld>();
    if (!physics) return;
    const PhysicsLayers& layers = physics->Layers();
    // IndexOf answers below zero for an unknown name; the clamp turns that into layer 0, so the
    // index stays valid.
    c.layer = std::max(0, layers.IndexOf(layer));
    // The mask is narrowed only if "Enemy" exists. Otherwise the default mask stays, rather than
    // one built from an unknown layer.
    if (layers.IndexOf("Enemy") >= 0) c.mask = layers.MaskOf({"Enemy"});
}

// Adds a collider of type C that reports overlaps without blocking. It comes back unsized: each
// caller sets its own size or radius on the returned pointer.
template <class C>
C* Trigger(World& world, GameObject* go) {
    auto* c = go->AddComponent<C>();
    c->isTrigger = true;
    OnLayer(world, *c, "HeroProjectile");
    return c;
}

/// A projectile root: the poison rider first (it must hear a hit before the shot may go back to the
/// pool inside its own callback), a gravity-free body and a sprite child that can scale freely.
GameObject* Shot(World& world, const char* name, LookId look) {
    GameObject* t = world.CreateTemplate(name);
    t->AddComponent<game::Bullet_Poison>();
    auto* body = t->AddComponent<Rigidbody2D>();
    body->gravityScale = 0;
    body->freezeRotation = true;
    body->mass = 0.1f;
    // The child's name is a contract: ScaleArt and BuildSlash look it up as "Sprite". Keeping the
    // art off the root lets it be scaled without resizing the root's colliders.
    GameObject* art = world.CreateObject("Sprite", t);
    auto* sprite = art->AddComponent<SpriteRenderer>();
    sprite->look = look;
    sprite->sortingOrder = kProjectileOrder;
    return t;
}

/// The shot's sound player; the shot's own rules or its cosmetics say when it speaks.
game::PlaysoundOnStart* Voice(GameObject* t, const char* clip) {
    auto* voice = t->AddComponent<game::PlaysoundOnStart>();
    voice->_audioClip = clip;
    return voice;
}

// The tail keeps the head's red, green and blue and drops only alpha to 0, so the streak fades out
// without shifting colour. An arrow's trail goes from alpha 0.6 to 0 over 0.18 s.
void Trail(GameObject* t, float width, Color head) {
    auto* trail = t->AddComponent<TrailRenderer>();
    trail->style.time = 0.18f;
    trail->style.startWidth = width;
    trail->style.startColor = head;
    trail->style.endColor = {head.r, head.g, head.b, 0};
}

void Glow(GameObject* t, Color color, float radius) {
    auto* light = t->AddComponent<Light2D>();
    light->color = color;
    light->radius = radius;
    light->intensity = 0.9f;
}

// Needs a root made by Shot, since the "Sprite" child is used without a null check. Only the
// picture grows; hit boxes keep the sizes from the tuning.
void ScaleArt(GameObject* t, float scale) {
    t->transform.Find("Sprite")->gameObject().transform.SetLocalScale({scale, scale, 1});
}

/// The voice and hit flash of a shot whose own rules have none; added before the shot's component
/// (see ShotFx).
game::PlaysoundOnStart* Cosmetics(GameObject* t, GameObject* spark, const char* clip) {
    // ShotFx goes on ahead of the voice, and the caller adds its rules component after both.
    // `spark` may be null, as for the bottle, which flashes from its animation instead.
    auto* fx = t->AddComponent<game::ShotFx>();
    fx->effect = spark;
    fx->volume = kShotVolume;
    game::PlaysoundOnStart* voice = Voice(t, clip);
    fx->voice = voice;
    return voice;
}

// The root stays at the hero's position while picture and hit area both sit `reach` (2 units)
// along its local x axis. Turning the root toward the target therefore swings both together;
// change one offset and the crescent no longer matches what it hits. Flash and voice go straight
// into Bullet_Slash, so no ShotFx is added.
GameObject* BuildSlash(World& world, const Looks& looks, GameObject* spark) {
    GameObject* t = Shot(world, names::kSlash, looks.slash);
    Transform& art = t->transform.Find("Sprite")->gameObject().transform;
    art.SetLocalPosition({kSlash.reach, 0, 0});
    art.SetLocalScale({kSlash.spriteScale, kSlash.spriteScale, 1});
    auto* area = Trigger<BoxCollider2D>(world, t);
    area->size = kSlash.areaSize;
    area->offset = {kSlash.reach, 0};
    auto* slash = t->AddComponent<game::Bullet_Slash>();
    slash->timeDestroy = kSlash.timeDestroy;
    slash->speed = kSlash.speed;
    slash->BulletNotRotation = kSlash.BulletNotRotation;
    slash->effectDestroy = spark;
    slash->_playsoundOnStart = Voice(t, kSlashSounds.shot);
    slash->_animator = t->AddComponent<Animator>(attack_fx::SlashController());
    return t;
}

// The bomb carries two circles on one root: a small solid one (0.35) that bumps into enemies, and
// a wider trigger (1.0) for the explosion. The trigger must start disabled, or enemies would be
// caught in the blast area while the bomb is still flying.
GameObject* BuildBomb(World& world, const Looks& looks, GameObject* spark) {
    GameObject* t = Shot(world, names::kBomb, looks.bomb);
    auto* solid = t->AddComponent<CircleCollider2D>();
    solid->radius = kBomb.bodyRadius;
    OnLayer(world, *solid, "HeroProjectile");
    auto* blast = Trigger<CircleCollider2D>(world, t);
    blast->radius = kBomb.blastRadius;
    blast->SetEnabled(false); // the "Boom" state switches it on
    Glow(t, Color::Hex(0xffa040), 3.5f);
    // Glow returns nothing, so the light is fetched back from the root to be switched off until it
    // is wanted.
    t->GetComponent<Light2D>()->SetEnabled(false);
    Voice(t, kBombSounds.shot);
    auto* boom = t->AddComponent<game::Boom>();
    boom->damage = kBomb.damage;
    boom->speed = kBomb.speed;
    boom->timeboom = kBomb.timeboom;
    boom->scale = kBomb.scale;
    // Must outlast fuse plus blast: 0.7 + 0.4 = 1.1 s, so 1.4 s leaves 0.3 s to spare. Lengthening
    // either one means raising this as well.
    boom->timeDestroy = kBomb.timeDestroy;
    boom->BulletNotRotation = kBomb.BulletNotRotation;
    boom->effectDestroy = spark;
    // The root has no renderer of its own, so this finds the one Shot placed on the "Sprite"
    // child.
    boom->spri = t->GetComponentInChildren<SpriteRenderer>(true);
    boom->_animator = t->AddComponent<Animator>(attack_fx::BombController(looks));
    return t;
}

// Shared by arrow and dagger. Component must offer `_playsoundOnStart` and `rb`; the first gets
// the same player that ShotFx holds, the second the body Shot added.
template <class Component>
GameObject* BuildStraightShot(World& world, const char* name, LookId look, const ShotDef& def, Color trail,
                              const AttackSoundDef& sounds, GameObject* spark) {
    GameObject* t = Shot(world, name, look);
    ScaleArt(t, def.spriteScale);
    Trigger<BoxCollider2D>(world, t)->size = def.hitBox;
    Trail(t, def.trailWidth, trail);
    game::PlaysoundOnStart* voice = Cosmetics(t, spark, sounds.shot);
    auto* shot = t->AddComponent<Component>();
    shot->_playsoundOnStart = voice;
    shot->rb = t->GetComponent<Rigidbody2D>();
    return t;
}

// One row of the Mage's bolt table. Each row sets exactly one of the three colour flags, and
// `sounds` refers to a namespace constant, so it stays valid for as long as the row is used.
struct BoltKind {
    const char* name;
    LookId look;
    Color glow;
    bool red, blue, yellow;
    const AttackSoundDef& sounds;
    GameObject* spark;
};

// The circle is handed to Bullet_Mage because the red bolt's explosion widens it from 0.3 to 1.5.
// The trail borrows the glow's colour at alpha 0.7, so a new bolt needs just one colour.
GameObject* BuildBolt(World& world, const BoltKind& kind, const Looks& looks) {
    GameObject* t = Shot(world, kind.name, kind.look);
    auto* circle = Trigger<CircleCollider2D>(world, t);
    circle->radius = kBolt.radius;
    Glow(t, kind.glow, kBolt.glowRadius);
    Trail(t, 0.2f, {kind.glow.r, kind.glow.g, kind.glow.b, 0.7f});
    Cosmetics(t, kind.spark, kind.sounds.shot);
    auto* bolt = t->AddComponent<game::Bullet_Mage>();
    bolt->isRed = kind.red;
    bolt->isBlue = kind.blue;
    bolt->isYellow = kind.yellow;
    bolt->circleCollider2D = circle;
    // Only the red bolt has a "Boom" state to play; blue and yellow get no Animator and their
    // `_animator` is left untouched.
    if (kind.red) bolt->_animator = t->AddComponent<Animator>(attack_fx::RedBoltController(looks));
    return t;
}

GameObject* BuildSwordIce(World& world, const Looks& looks, GameObject* spark) {
    GameObject* t = Shot(world, names::kSwordIce, looks.swordIce);
    ScaleArt(t, kSwordIce.spriteScale);
    Trigger<BoxCollider2D>(world, t)->size = kSwordIce.hitBox;
    Trail(t, 0.3f, Color::Hex(0x9fe8ff, 0.8f));
    Glow(t, Color::Hex(0x9fe8ff), 1.6f);
    Cosmetics(t, spark, kSwordIceSounds.shot);
    auto* sword = t->AddComponent<game::BL_SwordIce>();
    sword->force = kSwordIce.force;
    return t;
}

// The bottle flies with a 0.3 trigger circle, which its "Exploded" state later widens to the
// cloud's 1.6. The flash goes to the animation controller, not to ShotFx, so it is tied to the
// break.
GameObject* BuildToxicBottle(World& world, const Looks& looks, GameObject* spark) {
    GameObject* t = Shot(world, names::kToxicBottle, looks.bottle);
    ScaleArt(t, kToxicBottle.spriteScale);
    Trigger<CircleCollider2D>(world, t)->radius = kToxicBottle.bodyRadius;
    Cosmetics(t, nullptr, kBottleSounds.shot); // it flashes as it breaks, from its animation
    auto* bottle = t->AddComponent<game::Toxic_Bottle>();
    bottle->colorstart = kToxicBottle.colorstart;
    bottle->TimePoisonous = kToxicBottle.TimePoisonous;
    bottle->timeDestroy = kToxicBottle.timeDestroy;
    bottle->poisonLimit = kToxicBottle.poisonLimit;
    bottle->poisonStack = kToxicBottle.poisonStack;
    // The cloud's rising bubbles; the "Exploded" state turns them on and off.
    auto* bubbles = t->AddComponent<ParticleEmitter>();
    bubbles->burst.look = looks.bubble;
    bubbles->burst.angle = 90;
    bubbles->burst.spread = 50;
    bubbles->burst.speedMin = 0.4f;
    bubbles->burst.speedMax = 1.1f;
    bubbles->burst.drag = 0.5f;
    bubbles->burst.lifeMin = 0.6f;
    bubbles->burst.lifeMax = 1.1f;
    // Bubbles start within 1.6 * 0.8 = 1.28 units of the centre, a little inside the cloud's edge.
    bubbles->burst.radius = kToxicBottle.cloudRadius * 0.8f;
    bubbles->burst.startSize = 0.35f;
    bubbles->burst.endSize = 0.15f;
    bubbles->burst.startColor = Color::Hex(0xe8ff70);
    bubbles->burst.endColor = Color::Hex(0x80e040, 0);
    // 40 - 25 = 15, which places the bubbles well beneath the projectiles themselves.
    bubbles->burst.order = kProjectileOrder - 25;
    t->AddComponent<Animator>(attack_fx::BottleController(looks, spark));
    return t;
}

// Positions carry meaning: the first list is read by IDChar, the second by bolt colour. The blue
// bolt appears in both and refers to one template, so a change to it shows in both places.
HeroAttackTemplates Found(World& world) {
    const auto find = [&world](const char* name) { return Ref<GameObject>(world.FindTemplate(name)); };
    HeroAttackTemplates out;
    out.projectiles = {find(names::kSlash), find(names::kBomb),     find(names::kArrow),      find(names::kDagger),
                       find(names::kBoltBlue), find(names::kSwordIce), find(names::kToxicBottle)};
    out.projectilesMage = {find(names::kBoltRed), find(names::kBoltBlue), find(names::kBoltYellow)};
    return out;
}

} // namespace

HeroAttackTemplates BuildHeroAttackTemplates(World& world, TextureAtlas* atlas) {
    // The slash stands for the whole set: once it exists nothing is rebuilt, and the `atlas` of a
    // later call is ignored. Looks left empty by a first call with a null atlas therefore stay
    // empty.
    if (world.FindTemplate(names::kSlash)) return Found(world);
    const Looks looks = attack_fx::FindLooks(atlas);
    // Builds the flash with the `hit` clip only; the `shot` clip belongs to the projectile. As an
    // argument it runs before the builder's body, so the flash exists when the shot refers to it.
    const auto spark = [&](const char* name, const SparkDef& def, const AttackSoundDef& sounds) {
        return attack_fx::BuildSpark(world, looks, name, def, sounds.hit);
    };
    BuildSlash(world, looks, spark(names::kSlashSpark, kSlashSpark, kSlashSounds));
    BuildBomb(world, looks, spark(names::kBombSpark, kBombSpark, kBombSounds));
    BuildStraightShot<game::Archer_Bullet>(world, names::kArrow, looks.arrow, kArrow, Color::Hex(0xfff0c0, 0.6f),
                                           kArrowSounds, spark(names::kArrowSpark, kArrowSpark, kArrowSounds));
    BuildStraightShot<game::Bullet>(world, names::kDagger, looks.dagger, kDagger, Color::Hex(0xd0d8e8, 0.6f),
                                    kDaggerSounds, spark(names::kDaggerSpark, kDaggerSpark, kDaggerSounds));
    const BoltKind bolts[] = {
        {names::kBoltRed, looks.boltRed, Color::Hex(0xff5040), true, false, false, kRedBoltSounds,
         spark(names::kRedBoltSpark, kRedBoltSpark, kRedBoltSounds)},
        {names::kBoltBlue, looks.boltBlue, Color::Hex(0x50a0ff), false, true, false, kBlueBoltSounds,
         spark(names::kBlueBoltSpark, kBlueBoltSpark, kBlueBoltSounds)},
        {names::kBoltYellow, looks.boltYellow, Color::Hex(0xffd040), false, false, true, kYellowBoltSounds,
         spark(names::kYellowBoltSpark, kYellowBoltSpark, kYellowBoltSounds)},
    };
    for (const BoltKind& kind : bolts) BuildBolt(world, kind, looks);
    BuildSwordIce(world, looks, spark(names::kSwordIceSpark, kSwordIceSpark, kSwordIceSounds));
    BuildToxicBottle(world, looks, spark(names::kBottleSpark, kBottleSpark, kBottleSounds));
    return Found(world);
}

// Assigning replaces whatever the hero held, so applying twice does not leave duplicates.
void ApplyHeroAttackTemplates(game::Warrior& hero, const HeroAttackTemplates& templates) {
    hero.projectiles.assign(templates.projectiles.begin(), templates.projectiles.end());
    hero.projectilesMage.assign(templates.projectilesMage.begin(), templates.projectilesMage.end());
}

GameObject* AddCheckTargetsArea(World& world, GameObject* hero) {
    GameObject* area = world.CreateObject("CheckTargets", hero);
    auto* circle = area->AddComponent<CircleCollider2D>();
    circle->isTrigger = true;
    circle->radius = kCheckTargets.radius;
    // Unlike OnLayer, this sets only the layer and leaves the default mask. An unknown
    // "HeroSensor" again falls back to layer 0.
    if (auto* physics = world.Service<PhysicsWorld>()) circle->layer = std::max(0, physics->Layers().IndexOf("HeroSensor"));
    area->AddComponent<game::CheckTargets>();
    return area;
}

} // namespace content
