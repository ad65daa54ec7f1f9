/*
 * Turns each BossDef row into an enemy template: a solid circle on a body, an animator, the Enemy
 * and Enemy_Effect components that point at each other, and two child sprites. BuildBossTemplates
 * walks the jungle table, then the dungeon table, and only afterwards lets the skill builders add
 * to the finished templates. JungleBosses and DungeonBosses later fetch those templates by name,
 * in table order. WireBossBar stands apart: it equips the HUD's boss bar from references and
 * touches no template.
 */
#include "content/bosses/BossTemplates.h"

#include <string>

#include "content/bosses/BossDef.h"
#include "content/bosses/BossSkillTemplates.h"
#include "content/bosses/mini/MiniBossTemplates.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/hud/RunHud.h"
#include "content/kit/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hud/HealthBar.h"

namespace content {

namespace {

using engine::Color;
using engine::Entity;
using engine::World;

// Bosses draw over the crowd they walk through.
constexpr int kBossOrder = 140;
constexpr int kShadowOrder = 1;
constexpr float kTimeDestroy = 0.5f;
constexpr float kPoisonInterval = 1.0f;
constexpr Color kSlowTint{0.45f, 0.7f, 1.0f, 1};
constexpr Color kStunTint{1.0f, 0.95f, 0.35f, 1};
constexpr Color kPoisonTint{0.5f, 1.0f, 0.35f, 1};

engine::LookId LookOf(const engine::TextureAtlas* atlas, const std::string& name) {
    return FindLookQuietly(atlas, name.c_str());
}

// Describes the boss as a melee walker and lets the common enemy controller builder make the
// clips. The second walk frame is the look's name plus "_1", so "boss_slimo" asks for
// "boss_slimo_1"; when the atlas has none, the idle look serves for both frames.
std::shared_ptr<const engine::AnimatorController> BossController(const BossDef& d,
                                                                 const engine::TextureAtlas* atlas) {
    EnemyMotion m;
    m.idle = m.frame0 = LookOf(atlas, d.look);
    m.frame1 = LookOf(atlas, std::string(d.look) + "_1");
    if (m.frame1 == engine::kNoLook) m.frame1 = m.idle;
    m.bodyScale = d.scale;
    m.walkCycle = d.walkCycle;
    m.attack = EnemyAttack::Melee;
    m.death = DeathStyle::Pop;
    return MakeEnemyController(m);
}

// Drops, numbers and the boss chest, all found by name.
void LinkDrops(const World& world, game::Enemy& e) {
    // These lookups run once, while the template is built. A name that is not in the library at
    // that moment leaves its pointer null on the template.
    e.expDrop = world.FindTemplate("expDrop");
    e.expDropMedium = world.FindTemplate("expDropMedium");
    e.expDropBig = world.FindTemplate("expDropBig");
    e.meat = world.FindTemplate("meat");
    e.chest = world.FindTemplate("chest");
    e.chest_Gold = world.FindTemplate("chest_Gold");
    e.chestBoss = world.FindTemplate("chestBoss");
    e.FloatingText_Damage = world.FindTemplate("FloatingText_Damage");
}

void SetBossStats(game::Enemy& e, const BossDef& d) {
    e.EnemyName = d.EnemyName;
    // Current and maximum health start equal, as do speed and maxSpeed below, so the boss begins
    // at full values.
    e.maxHealth = e.curHealth = d.maxHealth;
    e.damage = d.damage;
    e.speed = e.maxSpeed = d.speed;
    e.startTimeAttack = d.startTimeAttack;
    // The same product as the collider radius in BuildBoss, so both grow together with the scale:
    // Elder Leaf has 1.00 * 1.05 = 1.05. Change one and the other must follow.
    e.stopDistance = d.radius * d.scale;
    e.timeDestroy = kTimeDestroy;
    e.mass = d.mass;
    e.isBoss = true;
    e.isFinalBoss = d.isFinalBoss;
    // The boss chest is the boss's reward; the ordinary chest draws are for the crowd.
    e.canDropChest = false;
}

void BuildBoss(World& world, const engine::TextureAtlas* atlas, const BossDef& d) {
    // The name is the key: a second call, or a second row with the same name, changes nothing on
    // the template already built.
    if (world.FindTemplate(d.name)) return;
    Entity* root = world.CreateTemplate(d.name);
    root->SetTag("Enemy");
    root->transform.SetLocalScale({-1, 1, 1});
    engine::Body* body = AddBody(*root, {.mass = d.mass});
    AddCircle(*root, {.isSensor = false, .layer = "Enemy"}, d.radius * d.scale);
    auto* animator = root->Add<engine::Animator>(BossController(d, atlas));
    auto* e = root->Add<game::Enemy>();
    auto* ef = root->Add<game::Enemy_Effect>();

    // The clips move the first child and the effects tint the first sprite: the body comes first.
    // The root is mirrored and the art faces left: flipped back.
    engine::SpriteRenderer* sprite = AddSprite(*root, atlas,
                                               {.name = d.look,
                                                .quiet = true,
                                                .child = "Body",
                                                .scale = {d.scale, d.scale},
                                                .sortingOrder = kBossOrder,
                                                .tint = d.tint,
                                                .flipX = true});
    // Added after "Body" so that it becomes the second child. Its size and its drop below the
    // centre both follow the boss's scale, which keeps it under the feet: at scale 1.10 it lies
    // 1.32 units down.
    engine::SpriteRenderer* shade = AddSprite(*root, atlas,
                                              {.name = "shadow",
                                               .quiet = true,
                                               .child = "Shadow",
                                               .scale = {2.2f * d.scale, 1.6f * d.scale},
                                               .sortingOrder = kShadowOrder,
                                               .tint = Color{1, 1, 1, 0.8f}});
    shade->transform().SetLocalPosition({0, -1.2f * d.scale, 0});

    // The components find each other through these pointers, so all of them have to be added
    // before this point.
    e->rb = body;
    e->ani = animator;
    e->ef = ef;
    e->spriteRenderer = sprite;
    ef->e = e;
    ef->_spriteRenderer = sprite;
    // The starting colour repeats the sprite's own tint, not white: the Red Death begins at 1,
    // 0.5, 0.5 in both places.
    ef->startColor = d.tint;
    ef->slow = kSlowTint;
    ef->stun = kStunTint;
    ef->Poisoned = kPoisonTint;
    ef->startTimeDamage_Poison = kPoisonInterval;
    SetBossStats(*e, d);
    LinkDrops(world, *e);
}

// Keeps a null entry for a name that is not found, so that an index into the result still matches
// the row of the table. Callers have to check each entry.
std::vector<Entity*> Find(const World& world, std::span<const BossDef> defs) {
    std::vector<Entity*> out;
    for (const BossDef& d : defs)
        out.push_back(world.FindTemplate(d.name));
    return out;
}

} // namespace

void BuildBossTemplates(World& world, const engine::TextureAtlas* atlas) {
    for (const BossDef& d : JungleBossDefs())
        BuildBoss(world, atlas, d);
    for (const BossDef& d : DungeonBossDefs())
        BuildBoss(world, atlas, d);
    // Both calls come after the loops because they extend templates that must already exist;
    // AttachMiniBosses looks its bosses up by name and skips those it does not find.
    AttachBossSkills(world, atlas);
    AttachMiniBosses(world, atlas);
}

std::vector<Entity*> JungleBosses(const World& world) {
    return Find(world, JungleBossDefs());
}
std::vector<Entity*> DungeonBosses(const World& world) {
    return Find(world, DungeonBossDefs());
}

void WireBossBar(const RunHudRefs& hud) {
    Entity* root = hud.bossBar.Get();
    // Without a bar there is nothing to wire, and a bar that already has its HealthBar is left as
    // it is, so calling this again adds no second one.
    if (!root || root->Get<game::HealthBar>()) return;
    auto* bar = root->Add<game::HealthBar>();
    bar->slider = hud.bossSlider;
    bar->fill = hud.bossFill;
    // The gradient comes from a default RunHudDef, not from the references passed in.
    bar->Gradient = RunHudDef{}.bossGradient;
    bar->chill = hud.bossChill;
    bar->curHealth = hud.bossHealth;
    bar->EnemyName = hud.bossName;
}

} // namespace content
