/*
 * Adds skills to boss templates that are already built: for each mini-boss a movement component,
 * the child parts or projectile it uses, and an animator controller extended with its skill clips.
 * AttachMiniBosses finds the bosses by name and hands each to its own attach function, which stops
 * at once if the movement component is present. Glutmon's zones and the Slimos' shock wave and
 * acid are children of the boss, while Pumpking's bullet and its hole are separate templates.
 * Sizes come from the tuning constants, and where an object is scaled for its picture, its
 * collider radius is divided by the same scale.
 */
#include "content/bosses/mini/MiniBossTemplates.h"

#include "content/bosses/mini/MiniBossAnimations.h"
#include "content/bosses/mini/MiniBossTuning.h"
#include "content/enemies/EnemyLook.h"
#include "content/kit/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/mini/Glutmon_Absorb.h"
#include "game/bosses/mini/Glutmon_Cyclone.h"
#include "game/bosses/mini/Glutmon_Movement.h"
#include "game/bosses/mini/Pumpking_Movement.h"
#include "game/bosses/mini/ShadowBullet.h"
#include "game/bosses/mini/Slime_Earthquake.h"
#include "game/bosses/mini/Slimo_Movement.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy.h"

namespace content {

namespace {

using engine::Entity;
using engine::World;

// The wind and the holes lie on the ground under everyone; shots fly over the crowd.
constexpr int kGroundOrder = 3;
constexpr int kShotOrder = 210;

// Reads the scale back from the body sprite, the first child, so that the skill clips swell around
// the boss's own size: 1.10 for the Abyss Slimo. A boss without children counts as 1.
float BodyScale(const Entity& boss) {
    return boss.transform.ChildCount() > 0 ? boss.transform.GetChild(0)->LocalScale().x : 1.0f;
}

// An inactive trigger part of the boss on "Enemy": it meets the hero and the crowd.
Entity* Area(World& world, Entity& boss, const char* name, float radius, engine::Vec2 at) {
    // Being a child of the boss, the area moves with it. It is switched off as a whole object, not
    // just its collider, so the sprite added to it later is hidden as well.
    Entity* go = world.CreateObject(name, &boss);
    go->transform.SetLocalPosition({at.x, at.y, 0});
    AddCircle(*go, {.layer = "Enemy"}, radius);
    go->Activate(false);
    return go;
}

// The size goes onto the object's own transform, so it also scales a collider on the same object.
// Callers that pass a size other than 1 have to allow for that.
void Look(Entity& go, const engine::TextureAtlas* atlas, const char* look, float size, float alpha) {
    AddSprite(go, atlas,
              {.name = look, .quiet = true, .sortingOrder = kGroundOrder, .tint = {1, 1, 1, alpha}});
    go.transform.SetLocalScale({size, size, 1});
}

// Extends the controller the boss has now, so clips added earlier are kept. `make` is a plain
// function pointer: the lambdas passed in cannot capture, which is why they name the global tuning
// constants. A boss without an animator or controller is left unchanged.
void SwapController(Entity& boss, std::shared_ptr<const engine::AnimatorController> (*make)(
                                      const engine::AnimatorController&, float)) {
    auto* animator = boss.Get<engine::Animator>();
    if (animator && animator->Controller())
        animator->SetController(make(*animator->Controller(), BodyScale(boss)));
}

void AttachGlutmon(World& world, Entity& boss, const engine::TextureAtlas* atlas) {
    // The movement component marks the work as done; without this check a second call would add a
    // second set of zones and clips.
    if (boss.Get<game::Glutmon_Movement>()) return;
    const GlutmonTuning& t = kGlutmon;
    auto* g = boss.Add<game::Glutmon_Movement>();
    g->g_enemy = boss.Get<game::Enemy>();
    g->g_anim = boss.Get<engine::Animator>();
    // The countdown starts full, so the first roar is a whole interval away, not due at once.
    g->startSkill_cd = g->skill_cd = t.roarInterval;
    Entity* wind = Area(world, boss, "CycloneZone", t.cycloneRadius, {0, 0});
    Entity* mouth = Area(world, boss, "MouthZone", t.mouthRadius, {0, 0});
    // The swirl shows the reach of the pull while the mouth is open: the player sees what to outrun.
    // Its collider keeps its world radius: the sprite scale is undone on the radius.
    const float swirl = t.cycloneRadius * 2 / 3.0f; // the look is 48 px = 3 units across
    // The scale is 7 * 2 / 3 = 4.67, which stretches the 3-unit picture to 14 units, the full
    // width of the pull.
    Look(*wind, atlas, "mboss_cyclone", swirl, 0.8f);
    // Replaces the radius Area set before the object was scaled: 7 / 4.67 = 1.5, which the scale
    // brings back to 7. Left at 7 it would reach almost 33 units.
    wind->Get<engine::CircleShape>()->radius = t.cycloneRadius / swirl;
    // The wind is given the mouth zone directly, so both areas have to exist before this line.
    wind->Add<game::Glutmon_Cyclone>()->glutMouth = mouth;
    mouth->Add<game::Glutmon_Absorb>();
    g->CycloneZone = wind;
    g->MouthZone = mouth;
    SwapController(boss, [](const engine::AnimatorController& base, float k) {
        return MakeGlutmonController(base, kGlutmon, k);
    });
}

Entity* BuildHole(World& world, const engine::TextureAtlas* atlas) {
    // Looks for the template first, so repeated calls share one hole.
    if (Entity* t = world.FindTemplate("MiniBoss_Hole")) return t;
    Entity* t = world.CreateTemplate("MiniBoss_Hole");
    Look(*t, atlas, "mboss_hole", 1.6f, 0.9f);
    t->Add<game::Pumpking_Hole>()->timeDestroy = kPumpking.holeSeconds;
    return t;
}

// A hostile trigger with a kinematic body: the arc tween moves it and it still meets the hero.
Entity* BuildShadowBullet(World& world, const engine::TextureAtlas* atlas) {
    if (Entity* t = world.FindTemplate("MiniBoss_ShadowBullet")) return t;
    Entity* t = world.CreateTemplate("MiniBoss_ShadowBullet");
    Look(*t, atlas, "mboss_shadow_bullet", 1.4f, 1);
    // Look puts everything on the ground layer; a shot has to be raised above the crowd
    // afterwards.
    t->Get<engine::SpriteRenderer>()->sortingOrder = kShotOrder;
    // Divided by the 1.4 given to Look: a radius of 0.25 on the scaled object is 0.35 in the
    // world.
    AddCircle(*t, kEnemyShotSensor, kPumpking.bulletRadius / 1.4f);
    engine::Body* body = AddBody(*t, {.type = engine::BodyType::Kinematic, .freezeRotation = false});
    auto* b = t->Add<game::Bullet_enemy>();
    b->rb = body;
    b->isShadow = true;
    b->TimeBlinded = kPumpking.blindSeconds;
    // Comes to 2.5 s with a hole delay of 2. If the delay is raised, this follows; a fixed
    // lifetime could end before the hole is due.
    b->timeDestroy = kPumpking.holeDelay + 0.5f; // long enough to leave its hole
    t->Add<game::ShadowBullet>()->effectDestroy = BuildHole(world, atlas);
    return t;
}

void AttachPumpking(World& world, Entity& boss, const engine::TextureAtlas* atlas) {
    if (boss.Get<game::Pumpking_Movement>()) return;
    const PumpkingTuning& t = kPumpking;
    auto* p = boss.Add<game::Pumpking_Movement>();
    p->_enemy = boss.Get<game::Enemy>();
    p->ani = boss.Get<engine::Animator>();
    p->projectile = BuildShadowBullet(world, atlas);
    // Both countdowns start full, the throw at 6 s and the nightmare at 20 s.
    p->skill1_StartCD = p->skill1_CD = t.throwInterval;
    p->nightmare_StartCD = p->nightmareCD = t.nightmareInterval;
    SwapController(boss, [](const engine::AnimatorController& base, float k) {
        return MakePumpkingController(base, kPumpking, k);
    });
}

// The shock wave: a ground disc, harmless (collider off) until the leap makes it live.
Entity* BuildQuakeZone(World& world, Entity& boss, const engine::TextureAtlas* atlas) {
    Entity* zone = world.CreateObject("EarthquakeZone", &boss);
    // Starts at alpha 0, so the disc is unseen until something raises it. The rim is drawn at 4.8
    // px, which at 16 px to the unit is 0.3, the collider's radius; the two therefore stay matched
    // at whatever scale the leap gives the zone.
    Look(*zone, atlas, "mboss_quake", 1, 0);
    AddCircle(*zone, SwitchedOff(kEnemyShotSensor), kSlimo.quakeRadius);
    zone->Add<game::Slime_Earthquake>();
    return zone;
}

Entity* BuildAcid(World& world, Entity& boss, const engine::TextureAtlas* atlas) {
    const SlimoTuning& t = kSlimo;
    Entity* spit = world.CreateObject("Acid", &boss);
    Look(*spit, atlas, "mboss_acid", 1, 0);
    spit->Get<engine::SpriteRenderer>()->sortingOrder = kShotOrder;
    // The box is 3.2 wide and 1.6 high before the splash clip scales it. It starts switched off,
    // and the clip's track turns it on.
    AddBox(*spit, SwitchedOff(kEnemyShotSensor), {2 * t.acidReach, t.acidReach});
    spit->Add<engine::Animator>(MakeAcidController(t));
    auto* a = spit->Add<game::Slime_Acid>();
    a->timePoinsoned = t.poisonSeconds;
    a->_damage = t.acidDamage;
    return spit;
}

void AttachSlimo(World& world, Entity& boss, const engine::TextureAtlas* atlas) {
    // Both Slimos come through here, and each gets its own zone and acid, since these are children
    // of one boss and not shared templates.
    if (boss.Get<game::Slimo_Movement>()) return;
    auto* s = boss.Add<game::Slimo_Movement>();
    s->s_enemy = boss.Get<game::Enemy>();
    s->s_anim = boss.Get<engine::Animator>();
    s->col2d = boss.Get<engine::CircleShape>();
    s->startJump_cd = s->jump_cd = kSlimo.jumpInterval;
    // Starts at half the jump countdown, 4 s against 8, so the two skills do not begin their waits
    // level.
    s->acid_cd = kSlimo.jumpInterval * 0.5f;
    s->EarthquakeZone = BuildQuakeZone(world, boss, atlas);
    s->acid = BuildAcid(world, boss, atlas);
    SwapController(boss, [](const engine::AnimatorController& base, float k) {
        return MakeSlimoController(base, kSlimo, k);
    });
}

} // namespace

// A boss that is missing from the library is passed over, so this does nothing for bosses not yet
// built.
void AttachMiniBosses(World& world, const engine::TextureAtlas* atlas) {
    if (Entity* boss = world.FindTemplate("Boss_Glutmon")) AttachGlutmon(world, *boss, atlas);
    if (Entity* boss = world.FindTemplate("Boss_Pumpking")) AttachPumpking(world, *boss, atlas);
    for (const char* slimo : {"Boss_Slimo", "Boss_AbyssSlimo"})
        if (Entity* boss = world.FindTemplate(slimo)) AttachSlimo(world, *boss, atlas);
}

} // namespace content
