/*
 * Builds the templates of the electric ball, soul sword, bubble turret and chain bolt with their
 * shots and hit flashes, then hands them to a hero. Each builder makes what it refers to first, so
 * a ball or a turret can point at its finished shot. The finished set is looked up by name in the
 * world, which makes a second build a mere search. The hand-over stores the templates in the skill
 * table, finds or makes the holders under the hero and fills the bubble holder with turrets. A
 * build with an atlas has to come before the hand-over, because the hand-over builds without looks
 * if it finds nothing.
 */
#include "content/skills/orbit/OrbitSkillTemplates.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "content/hero/attacks/HeroAttackFx.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/skills/orbit/OrbitSkillTuning.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/World.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TrailRenderer.h"
#include "game/hero/Warrior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/orbit/Combo_ElectricBall.h"
#include "game/skills/orbit/ElectricBall.h"
#include "game/skills/orbit/SkillCircle.h"
#include "game/skills/orbit/Skill_Circle.h"
#include "game/skills/orbit/Skill_Circle_bullet.h"
#include "game/skills/orbit/Statikk.h"

namespace content {

using namespace engine;
namespace names = orbit_names;

namespace {

constexpr int kOrbitOrder = 43; // over the hero and the contact skills

// The animator callbacks below test the result for null, so an object without a picture skips the
// scaling instead of crashing.
SpriteRenderer* Art(Entity& go) {
    return go.FindInChildren<SpriteRenderer>(true);
}

/// A template whose picture sits on a child, free to scale and turn on its own.
Entity* Visual(World& world, TextureAtlas* atlas, const char* name, const char* look, float scale) {
    // The scale goes to the sprite child and not to the root, so the shapes added to the root keep
    // the sizes given in the tuning.
    return BuildTemplate(
        world, atlas,
        {.name = name,
         .look = LookPart{
             .name = look, .child = "Sprite", .scale = {scale, scale}, .sortingOrder = kOrbitOrder}});
}

/// Moved by game code, never by gravity.
void GiveBody(Entity& go, BodyType type) {
    AddBody(go, {.type = type});
}

void Glow(Entity& go, Color color, float radius) {
    AddGlow(go, {.color = color, .radius = radius, .intensity = 0.85f});
}

// With `emitting` false the trail is built switched off, as for the sword and the bolt; the combo
// shot trails from the start.
TrailRenderer* Streak(Entity& go, Color head, float width, float seconds, bool emitting) {
    return AddTrail(go, width, head, seconds, emitting);
}

/// The voice of a pooled object, heard each time it is taken (ShotFx before the object's own rules).
void PooledVoice(Entity& go, const char* clip) {
    // Call this before adding the object's game component, as the callers here do, to keep that
    // order of components.
    AddVoice(go, {.clip = clip, .eachLife = true, .volume = kOrbitVoiceVolume});
}

// Returns the flash template, which the builders store as `effectHit`; only colours, size and
// sound differ, the eight sparks are common to all.
Entity* Flash(World& world, const attack_fx::Looks& looks, const char* name, Color tint, Color sparks,
              float size, const char* clip) {
    SparkDef def;
    def.tint = tint;
    def.particles = sparks;
    def.size = size;
    def.sparks = 8;
    return attack_fx::BuildSpark(world, looks, name, def, clip);
}

/// A short pulse of the picture: "Attack" on a sword, "Shoot" on a turret.
std::shared_ptr<AnimatorController> Pulse(const char* name, const char* trigger, float base) {
    // The picture swells along half a sine wave and comes back: with base 1.3 it is 1.3 at time 0,
    // 1.3 x 1.35 = 1.755 at 0.5 and 1.3 again at 1. `base` must equal the scale the template was
    // built with, or the picture would jump when the pulse starts.
    auto c = std::make_shared<AnimatorController>(name);
    c->AddTrigger(trigger);
    c->AddState("Idle", 1, true);
    c->AddState(trigger, 0.2f);
    c->SetTrack(trigger, [base](Entity& go, float time) {
        if (SpriteRenderer* sprite = Art(go)) {
            const float s = base * (1 + 0.35f * std::sin(time * std::numbers::pi_v<float>));
            sprite->transform().SetLocalScale({s, s, 1});
        }
    });
    // Sets the exact base again, since the last track step need not fall right on the end of the
    // curve.
    c->SetOnExit(trigger, [base](Entity& go) {
        if (SpriteRenderer* sprite = Art(go)) sprite->transform().SetLocalScale({base, base, 1});
    });
    c->AddTransition("Idle", trigger).WhenTrigger(trigger);
    c->AddTransition(trigger, "Idle").ExitTime(1);
    return c;
}

/// "Boom" on an explosive bubble: it bursts into a ring of droplets and its hit circle widens.
std::shared_ptr<AnimatorController> BubbleController(LookId shot, LookId pop) {
    // The looks are captured by value because the controller outlives the builder that found them.
    auto c = std::make_shared<AnimatorController>("Bubble");
    c->AddTrigger("Boom");
    c->AddState("Fly", 1, true);
    c->AddState("Boom", game::Skill_Circle_bullet::kBlast);
    // Undoes what "Boom" did to the picture. The bubble is pooled, so without this a reused one
    // could fly as a faded, enlarged ring. The child scale is 1.1 / 6 = 0.183, which the root
    // scale of 6 brings back to 1.1.
    c->SetOnEnter("Fly", [shot](Entity& go) {
        if (SpriteRenderer* sprite = Art(go)) {
            sprite->look = shot;
            sprite->color = Color::White();
            const float s = kBubble.spriteScale / kBubble.rootScale;
            sprite->transform().SetLocalScale({s, s, 1});
        }
    });
    // The bubble stops where it bursts, so the widening circle stays around that point.
    c->SetOnEnter("Boom", [pop](Entity& go) {
        if (auto* body = go.Get<Body>()) body->SetVelocity({0, 0});
        if (SpriteRenderer* sprite = Art(go)) sprite->look = pop;
    });
    // The hit circle reaches its full radius after a third of the burst: at time 0.2 it is 0.3 x
    // 0.6 = 0.18, from 0.34 on it is 0.3, or 1.8 world units under the root scale of 6. The outer
    // max keeps it from shrinking below its flying size in the first moments.
    c->SetTrack("Boom", [](Entity& go, float time) {
        if (auto* circle = go.Get<CircleShape>())
            circle->radius = std::max(circle->radius, kBubble.blastRadius * std::min(1.0f, time * 3));
        if (SpriteRenderer* sprite = Art(go)) {
            // The ring grows from 60 % to 100 % of its final scale while its alpha falls from 1 to
            // 0. The root scale multiplies this as well, so the values here are small.
            const float s = kBubble.blastRadius * 2.2f * (0.6f + 0.4f * time);
            sprite->transform().SetLocalScale({s, s, 1});
            sprite->color.a = 1 - time;
        }
    });
    // No transition leads out of "Boom", so a late trigger cannot bring the bubble back into
    // flight.
    c->AddTransition("Fly", "Boom").WhenTrigger("Boom");
    return c;
}

// The hit flash is built once and shared by the ball and its combo shot.
void BuildBalls(World& world, TextureAtlas* atlas, const attack_fx::Looks& looks) {
    Entity* hit =
        Flash(world, looks, "FxElectricBallHit", Color::Hex(0xd8ecff), Color::Hex(0x9ad8ff), 0.9f, "orb_zap");

    Entity* shot = Visual(world, atlas, names::kEBallShot, "orbit_eball_shot", kEBallShot.spriteScale);
    GiveBody(*shot, BodyType::Kinematic);
    AddCircle(*shot, kHeroShotSensor, kEBallShot.radius);
    Streak(*shot, Color::Hex(0x9ad8ff, 0.7f), 0.15f, 0.15f, true);
    PooledVoice(*shot, "atk_bolt");
    auto* s = shot->Add<game::Combo_ElectricBall>();
    s->timedestroy = kEBallShot.timedestroy;
    s->effectHit = hit;

    Entity* ball = Visual(world, atlas, names::kEBall, "orbit_eball", kElectricBall.spriteScale);
    GiveBody(*ball, BodyType::Kinematic);
    AddCircle(*ball, kHeroShotSensor, kElectricBall.radius);
    Glow(*ball, Color::Hex(0x8ab0ff), 2.5f);
    AddVoice(*ball, {.clip = "orb_zap"});
    auto* b = ball->Add<game::ElectricBall>();
    b->startTimeDame = kElectricBall.startTimeDame;
    b->angle = kElectricBall.angle;
    b->timeCombo = kElectricBall.timeCombo;
    b->startTimeCombo = kElectricBall.startTimeCombo;
    b->bulletCombo = shot;
    b->effectHit = hit;
}

// The capsule lies along x because the sword is drawn pointing right; turning the root turns blade
// and hit area together.
void BuildSword(World& world, TextureAtlas* atlas, const attack_fx::Looks& looks) {
    Entity* sword = Visual(world, atlas, names::kGhostSword, "orbit_soul_sword", kGhostSword.spriteScale);
    GiveBody(*sword, BodyType::Kinematic);
    AddCapsule(*sword, kHeroShotSensor, kGhostSword.blade, CapsuleDirection2D::Horizontal);
    Glow(*sword, Color::Hex(0xa99cf0), 2);
    Streak(*sword, Color::Hex(0xb8a8ff, 0.6f), 0.3f, 0.3f, false);
    sword->Add<Animator>(Pulse("SoulSword", "Attack", kGhostSword.spriteScale));
    AddVoice(*sword, {.clip = "orb_soul"});
    auto* s = sword->Add<game::SkillCircle>();
    s->speed = kGhostSword.speed;
    s->effectHit =
        Flash(world, looks, "FxSoulSwordHit", Color::Hex(0xeae4ff), Color::Hex(0xa99cf0), 1.0f, "hit_blade");
}

void BuildBubbles(World& world, TextureAtlas* atlas, const attack_fx::Looks& looks) {
    // Without an atlas both looks are kNoLook, and the controller still works, only without
    // pictures.
    const LookId shotLook = atlas ? atlas->Find("orbit_bubble_shot") : kNoLook;
    const LookId popLook = atlas ? atlas->Find("orbit_bubble_pop") : kNoLook;
    // Divided by the root scale set just below, so that the picture ends up at 1.1 in the world.
    Entity* shot = Visual(world, atlas, names::kBubbleShot, "orbit_bubble_shot",
                          kBubble.spriteScale / kBubble.rootScale);
    shot->transform.SetLocalScale({kBubble.rootScale, kBubble.rootScale, 1});
    GiveBody(*shot, BodyType::Kinematic);
    // No radius is passed: the shape keeps its own small one, and the root scale makes it about
    // 0.5 units wide in radius.
    AddShape(*shot, kHeroShotSensor);
    Glow(*shot, Color::Hex(0x8fe0f4), 1.5f);
    PooledVoice(*shot, "orb_bubble");
    shot->Add<Animator>(BubbleController(shotLook, popLook));
    auto* b = shot->Add<game::Skill_Circle_bullet>();
    b->timeDestroy = kBubble.timeDestroy;
    b->effectHit =
        Flash(world, looks, "FxBubbleHit", Color::Hex(0xeafcff), Color::Hex(0x8fe0f4), 0.9f, "hit_magic");

    // The turret gets no body and no shape; it acts through the bubbles it is given as
    // `projectile`.
    Entity* turret = Visual(world, atlas, names::kBubbleTurret, "orbit_bubble_turret", kBubble.turretScale);
    turret->Add<Animator>(Pulse("BubbleTurret", "Shoot", kBubble.turretScale));
    auto* t = turret->Add<game::Skill_Circle>();
    t->range = kBubble.range;
    t->projectile = shot;
}

void BuildBolt(World& world, TextureAtlas* atlas, const attack_fx::Looks& looks) {
    Entity* bolt = Visual(world, atlas, names::kStatikk, "orbit_statikk", kStatikkBolt.spriteScale);
    GiveBody(*bolt, BodyType::Kinematic);
    AddCircle(*bolt, kHeroShotSensor, kStatikkBolt.radius);
    Glow(*bolt, Color::Hex(0xc4e4ff), 3);
    Streak(*bolt, Color::Hex(0xc4e4ff, 0.9f), kStatikkBolt.trailWidth, kStatikkBolt.trailSeconds, false);
    PooledVoice(*bolt, "orb_chain");
    bolt->Add<game::Statikk>()->effectHit =
        Flash(world, looks, "FxStatikkHit", Color::Hex(0xf2f8ff), Color::Hex(0x9ad8ff), 1.1f, "hit_zap");
}

// The values fill the struct by position and all have one type, so a swapped pair would compile;
// keep them in the order of the fields.
OrbitSkillTemplates Found(World& world) {
    const auto find = [&world](const char* name) { return Ref<Entity>(world.FindTemplate(name)); };
    return {find(names::kEBall),        find(names::kEBallShot),  find(names::kGhostSword),
            find(names::kBubbleTurret), find(names::kBubbleShot), find(names::kStatikk)};
}

Entity* Holder(Entity& hero, const char* name) {
    if (Transform* t = hero.transform.Find(name)) return &t->entity();
    return hero.world().CreateObject(name, &hero);
}

} // namespace

// The ball's template stands for the whole set. If the set was first built without an atlas, a
// later call with one returns it unchanged, still without looks.
OrbitSkillTemplates BuildOrbitSkillTemplates(World& world, TextureAtlas* atlas) {
    if (world.FindTemplate(names::kEBall)) return Found(world);
    const attack_fx::Looks looks = attack_fx::FindLooks(atlas);
    BuildBalls(world, atlas, looks);
    BuildSword(world, atlas, looks);
    BuildBubbles(world, atlas, looks);
    BuildBolt(world, atlas, looks);
    return Found(world);
}

void ApplyOrbitSkillTemplates(game::SkillManager& sk, Entity& hero) {
    const OrbitSkillTemplates t = BuildOrbitSkillTemplates(hero.world(), nullptr);
    sk.EBall = t.EBall;
    sk.GhostSword = t.GhostSword;
    sk.Statikk = t.Statikk;
    // Two fields of the table share one holder, here for the balls and below for the swords.
    sk.slot_eball = sk.eball = Holder(hero, "slot_eball");
    sk.slot_sword = sk.SwordSlot = Holder(hero, "slot_sword");
    Entity* slot = Holder(hero, "bubbleSlot");
    sk.bubbleSlot = slot;
    auto* warrior = hero.Get<game::Warrior>();
    // Turrets are found again by name, so applying the table twice does not clone a second ring.
    for (int i = 0; i < static_cast<int>(sk.Circle.size()); ++i) {
        const std::string name = "Circle" + std::to_string(i);
        Transform* existing = slot->transform.Find(name);
        Entity* turret = existing ? &existing->entity() : hero.world().Clone(t.BubbleTurret.Get(), slot);
        turret->name = name;
        // Spreads the turrets evenly, starting straight above the hero. With five, number 0 sits
        // at 90 degrees, (0, 1.4), and number 1 at 162 degrees, about (-1.33, 0.43).
        const float a =
            2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sk.Circle.size()) +
            std::numbers::pi_v<float> / 2;
        turret->transform.SetLocalPosition(
            {kBubble.turretRing * std::cos(a), kBubble.turretRing * std::sin(a), 0});
        // The links are set on turrets that were already there too, so they follow the table
        // passed in now.
        if (auto* gun = turret->Get<game::Skill_Circle>()) {
            gun->skillManager = &sk;
            gun->warrior = warrior;
        }
        // Only a fresh clone is switched off; a turret that is already in use stays as it is.
        if (!existing) turret->Activate(false);
        sk.Circle[static_cast<size_t>(i)] = turret;
    }
}

} // namespace content
