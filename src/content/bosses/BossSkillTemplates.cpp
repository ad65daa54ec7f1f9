/*
 * Builds the objects that boss skills put into the world and fits the boss templates with the
 * behaviours that use them. AttachBossSkills first gets the six skill templates through BuildAll,
 * which reuses those already in the library, then goes through the skill table row by row. For a
 * boss template that exists and has no skills yet, AddBehaviours adds components that point at the
 * shared skill templates, and SwapController extends its animation to match. The boss templates
 * must therefore exist before the call.
 */
#include "content/bosses/BossSkillTemplates.h"

#include <string>

#include "content/bosses/BossAnimations.h"
#include "content/bosses/BossSkillTuning.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/enemies/EnemyLook.h"
#include "content/kit/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"
#include "game/bosses/BossSummon.h"
#include "game/bosses/BossWarning.h"
#include "game/bosses/Boss_Death.h"
#include "game/bosses/Boss_GoblinKing.h"
#include "game/bosses/Boss_Leaf.h"
#include "game/bosses/Boss_Leaf_Skill_Roots.h"
#include "game/bosses/Boss_Vengeful.h"
#include "game/bosses/Boss_Wedingo.h"
#include "game/bosses/Boss_Wedingo_Slash_Skill.h"
#include "game/bosses/Skill_Boss_Death.h"
#include "game/bosses/Skill_Boss_LuoiHai.h"
#include "game/bosses/Skill_Boss_Vengeful.h"
#include "game/bosses/Skill_Red_Death.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"

namespace content {

namespace {

using engine::Color;
using engine::Entity;
using engine::World;

// Over the crowd, under the damage numbers; warnings lie on the ground under everyone.
constexpr int kSkillOrder = 210;
constexpr int kWarningOrder = 2;
// Lower than kSkillOrder, so flying skills are drawn over the wraith.
constexpr int kSummonOrder = 120;

// Plain pointers to templates that live in the world's library; nothing here owns or frees them.
struct Templates {
    Entity* scythe = nullptr;
    Entity* slash = nullptr;
    Entity* roots = nullptr;
    Entity* warning = nullptr;
    Entity* sword = nullptr;
    Entity* summon = nullptr;
};

engine::SpriteRenderer* AddSprite(Entity* go, const engine::TextureAtlas* atlas, const char* look,
                                  int order) {
    // The content:: prefix is needed: a bare AddSprite would find this four-argument wrapper,
    // which hides the kit's function.
    return content::AddSprite(*go, atlas, {.name = look, .quiet = true, .sortingOrder = order});
}

// A hostile trigger on "EnemyProjectile" with a kinematic body, so that moving it by hand still
// reports its contacts with the hero.
void AddHitbox(World&, Entity* go, float radius) {
    AddCircle(*go, kEnemyShotSensor, radius);
    AddBody(*go, kCarriedBody);
}

void AddGlow(Entity* go, Color color, float radius) {
    content::AddGlow(*go, {.color = color, .radius = radius, .intensity = 0.7f});
}

// Common base of the scythe, slash, roots and sword. The warning does without it because it has no
// hitbox, and the summon because it is a solid enemy rather than a trigger.
Entity* NewSkill(World& world, const char* name, const engine::TextureAtlas* atlas, const char* look,
                 float radius) {
    Entity* t = world.CreateTemplate(name);
    AddSprite(t, atlas, look, kSkillOrder);
    AddHitbox(world, t, radius);
    return t;
}

Entity* BuildScythe(World& world, const engine::TextureAtlas* atlas) {
    Entity* t = NewSkill(world, "BossSkill_Scythe", atlas, "bskill_scythe", kScytheRadius);
    t->Add<game::Skill_Boss_LuoiHai>();
    AddGlow(t, Color{1.0f, 0.25f, 0.35f, 1}, 1.3f);
    return t;
}

Entity* BuildSlash(World& world, const engine::TextureAtlas* atlas) {
    Entity* t = NewSkill(world, "BossSkill_Slash", atlas, "bskill_slash", kSlashRadius);
    t->Add<game::Boss_Wedingo_Slash_Skill>();
    AddGlow(t, Color{0.55f, 0.8f, 1.0f, 1}, 1.2f);
    return t;
}

Entity* BuildRoots(World& world, const engine::TextureAtlas* atlas) {
    Entity* t = NewSkill(world, "BossSkill_Roots", atlas, "bskill_roots", kRootsRadius);
    t->Add<game::Boss_Leaf_Skill_Roots>();
    // The clip is made to the length of the tuning constant, so the roots' timing is changed
    // there.
    t->Add<engine::Animator>(MakeRootsController(kRootsSeconds));
    return t;
}

Entity* BuildWarning(World& world, const engine::TextureAtlas* atlas) {
    Entity* t = world.CreateTemplate("BossSkill_Warning");
    t->transform.SetLocalScale({1.8f, 1.8f, 1});
    auto* w = t->Add<game::BossWarning>();
    w->sprite = AddSprite(t, atlas, "bskill_warning", kWarningOrder);
    // The sign takes its time from the roots' tuning; Boss_Leaf is the behaviour that receives
    // this template.
    w->lifetime = kRootsWarning;
    return t;
}

Entity* BuildSword(World& world, const engine::TextureAtlas* atlas) {
    Entity* t = NewSkill(world, "BossSkill_GhostSword", atlas, "bskill_ghost_sword", kSwordRadius);
    auto* s = t->Add<game::Skill_Boss_Vengeful>();
    s->animator = t->Add<engine::Animator>(MakeGhostSwordController());
    s->trailRenderer = AddTrail(*t, 0.3f, Color{0.75f, 0.65f, 1.0f, 0.7f}, 0.25f);
    // Finds the circle that NewSkill added, so this has to come after it.
    s->col = t->Get<engine::CircleShape>();
    AddGlow(t, Color{0.6f, 0.5f, 1.0f, 1}, 1.0f);
    return t;
}

// The Red Death's servant: a red wraith that goes for the hero on its own.
Entity* BuildSummon(World& world, const engine::TextureAtlas* atlas) {
    const BossSummonDef& d = kBossSummon;
    Entity* t = world.CreateTemplate("BossSkill_Summon");
    t->SetTag("Enemy");
    // This mirroring and flipX on the child sprite cancel out, so the ghost starts out facing as
    // it is drawn.
    t->transform.SetLocalScale({-1, 1, 1});
    engine::Body* body = AddBody(*t, {});
    // The collider sits on the root, which is mirrored but not enlarged, so the size is multiplied
    // in here; the picture gets it through the "Body" child.
    AddCircle(*t, {.isSensor = false, .layer = "Enemy"}, 0.36f * d.scale);
    EnemyMotion m;
    m.idle = m.frame0 = EnemyLookId(atlas, "mob_ghost");
    m.frame1 = EnemyLookId(atlas, "mob_ghost_1");
    // Without a second ghost picture both frames show the first one, so the walk clip never points
    // at a missing look.
    if (m.frame1 == engine::kNoLook) m.frame1 = m.idle;
    m.bodyScale = d.scale;
    m.death = DeathStyle::Rise;
    auto* animator = t->Add<engine::Animator>(MakeEnemyController(m));
    auto* e = t->Add<game::Enemy>();
    auto* ef = t->Add<game::Enemy_Effect>();
    t->Add<game::BossSummon>()->e = e;
    Entity* look = world.CreateObject("Body", t);
    look->transform.SetLocalScale({d.scale, d.scale, 1});
    auto* sprite = AddSprite(look, atlas, "mob_ghost", kSummonOrder);
    sprite->color = Color{1.0f, 0.45f, 0.45f, 1};
    sprite->flipX = true;
    e->EnemyName = "Red Wraith";
    e->maxHealth = e->curHealth = d.maxHealth;
    e->damage = d.damage;
    e->speed = e->maxSpeed = d.speed;
    e->startTimeAttack = 1;
    // Uses the death clip's own constant, so the two lengths stay equal when it is tuned.
    e->timeDestroy = kDeathClipSeconds;
    e->canDropChest = false;
    e->rb = body;
    e->ani = animator;
    e->ef = ef;
    e->spriteRenderer = sprite;
    // Looked up once, while the template is being built: a drop or damage text registered later is
    // not picked up.
    e->expDrop = world.FindTemplate("expDrop");
    e->FloatingText_Damage = world.FindTemplate("FloatingText_Damage");
    ef->e = e;
    ef->_spriteRenderer = sprite;
    // Takes the sprite's colour as an argument, so the red tint must be set before this call.
    SetUpEnemyEffects(*ef, sprite->color);
    return t;
}

// Makes building repeatable: an existing template is returned untouched, and build runs just when
// the name is free. The name must equal the one the build function registers, or the search would
// miss it and build again on the next call.
Entity* FindOr(World& world, const char* name, const engine::TextureAtlas* atlas,
               Entity* (*build)(World&, const engine::TextureAtlas*)) {
    if (Entity* t = world.FindTemplate(name)) return t;
    return build(world, atlas);
}

Templates BuildAll(World& world, const engine::TextureAtlas* atlas) {
    Templates t;
    t.scythe = FindOr(world, "BossSkill_Scythe", atlas, BuildScythe);
    t.slash = FindOr(world, "BossSkill_Slash", atlas, BuildSlash);
    t.roots = FindOr(world, "BossSkill_Roots", atlas, BuildRoots);
    t.warning = FindOr(world, "BossSkill_Warning", atlas, BuildWarning);
    t.sword = FindOr(world, "BossSkill_GhostSword", atlas, BuildSword);
    t.summon = FindOr(world, "BossSkill_Summon", atlas, BuildSummon);
    return t;
}

// An interval above zero switches a behaviour on. The Boss_Death row sets teleInterval 7 and
// scytheInterval 8, so that boss gets the teleport and scythe components, both timer fields of
// each starting at the full interval.
void AddBehaviours(World& world, Entity& boss, const BossSkillRow& row, const Templates& t) {
    auto* e = boss.Get<game::Enemy>();
    auto* animator = boss.Get<engine::Animator>();
    if (row.teleInterval > 0) {
        auto* c = boss.Add<game::Boss_Death>();
        c->e = e;
        c->animator = animator;
        c->startTimeTele = c->timeTele = row.teleInterval;
    }
    if (row.scytheInterval > 0) {
        auto* c = boss.Add<game::Skill_Boss_Death>();
        c->_enemy = e;
        c->projectile = t.scythe;
        c->cd_Start_Skill = c->cd_Skill = row.scytheInterval;
        c->rangeCirle = row.scytheStep;
    }
    if (row.summonInterval > 0) {
        auto* c = boss.Add<game::Skill_Red_Death>();
        c->_enemy = e;
        c->enemy = t.summon;
        c->startTimeSkill = c->timeSkill = row.summonInterval;
    }
    if (row.regenCooldown > 0) {
        auto* c = boss.Add<game::Boss_GoblinKing>();
        c->e = e;
        c->animator = animator;
        c->starttime_regen = row.regenCooldown;
    }
    if (row.rootsInterval > 0) {
        auto* c = boss.Add<game::Boss_Leaf>();
        c->e = e;
        c->animator = animator;
        c->countSkill1 = row.roots;
        c->startTimeSkill1 = c->timeSkill1 = row.rootsInterval;
        c->rangeSkill = t.warning;
        c->Skill1 = t.roots;
        // One slot per root, 6 for Boss_Leaf. The count must not be negative, as the cast would
        // turn it into a huge size.
        c->targetTemp.resize(static_cast<size_t>(row.roots));
    }
    if (row.swordInterval > 0) {
        auto* c = boss.Add<game::Boss_Vengeful>();
        c->e = e;
        c->animator = animator;
        c->projectile = t.sword;
        // SwapController takes child 0 as the boss's body, so this child must come after the body.
        c->slot_sword = world.CreateObject("Swords", &boss);
        // The swords run on the enemy's attack timer, so this replaces the attack delay set when
        // the boss was built.
        if (e) e->startTimeAttack = e->timeAttack = row.swordInterval;
    }
    if (row.slashInterval > 0) {
        auto* c = boss.Add<game::Boss_Wedingo>();
        c->_enemy = e;
        c->_animator = animator;
        c->projectile = t.slash;
        c->countSkill = row.slashWaves;
        c->cd_Start_Skill = c->cd_Skill = row.slashInterval;
    }
}

// One component is enough to count as done. A new kind of behaviour must be added here too, or a
// boss that has nothing else would get it again on the next call.
bool HasBossSkills(const Entity& boss) {
    return boss.Get<game::Boss_Death>() || boss.Get<game::Skill_Boss_Death>() ||
           boss.Get<game::Skill_Red_Death>() || boss.Get<game::Boss_GoblinKing>() ||
           boss.Get<game::Boss_Leaf>() || boss.Get<game::Boss_Vengeful>() || boss.Get<game::Boss_Wedingo>();
}

// Builds the new controller out of the present one, so a boss without an animator or controller is
// left as it is. The flags repeat the tests in AddBehaviours and must change with them; scythes
// and summons have no flag here.
void SwapController(Entity& boss, const BossSkillRow& row) {
    auto* animator = boss.Get<engine::Animator>();
    if (!animator || !animator->Controller()) return;
    BossClips clips;
    engine::Transform* body = boss.transform.ChildCount() > 0 ? boss.transform.GetChild(0) : nullptr;
    // Without a body sprite the looks keep their defaults. Otherwise both frames use the look the
    // sprite has now.
    if (auto* s = body ? body->entity().Get<engine::SpriteRenderer>() : nullptr)
        clips.idle = clips.frame1 = s->look;
    if (body) clips.bodyScale = body->LocalScale().x;
    clips.tele = row.teleInterval > 0;
    clips.slashes = row.slashInterval > 0;
    clips.roots = row.rootsInterval > 0;
    clips.regen = row.regenCooldown > 0;
    clips.swords = row.swordInterval > 0;
    animator->SetController(MakeBossController(*animator->Controller(), clips));
}

} // namespace

void BuildBossSkillTemplates(World& world, const engine::TextureAtlas* atlas) {
    BuildAll(world, atlas);
}

void AttachBossSkills(World& world, const engine::TextureAtlas* atlas) {
    const Templates t = BuildAll(world, atlas);
    for (const BossSkillRow& row : BossSkillRows()) {
        Entity* boss = world.FindTemplate(row.boss);
        // A listed boss that this world lacks, or one without an Enemy component, is skipped
        // without an error.
        if (!boss || boss->Get<game::Enemy>() == nullptr) continue;
        // Guards against a second call, which would double the components and wrap the controller
        // again.
        if (HasBossSkills(*boss)) continue;
        AddBehaviours(world, *boss, row, t);
        SwapController(*boss, row);
    }
}

} // namespace content
