#include "content/bosses/BossTemplates.h"

#include <string>

#include "content/bosses/BossSkillTemplates.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/bosses/mini/MiniBossTemplates.h"
#include "content/bosses/BossDef.h"
#include "content/hud/RunHud.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Body.h"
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
    return atlas && atlas->Has(name) ? atlas->Find(name) : engine::kNoLook;
}

int EnemyLayer(const World& world) {
    const auto* physics = world.Service<engine::PhysicsWorld>();
    return physics ? std::max(0, physics->Layers().IndexOf("Enemy")) : 0;
}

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
    e.maxHealth = e.curHealth = d.maxHealth;
    e.damage = d.damage;
    e.speed = e.maxSpeed = d.speed;
    e.startTimeAttack = d.startTimeAttack;
    e.stopDistance = d.radius * d.scale;
    e.timeDestroy = kTimeDestroy;
    e.mass = d.mass;
    e.isBoss = true;
    e.isFinalBoss = d.isFinalBoss;
    // The boss chest is the boss's reward; the ordinary chest draws are for the crowd.
    e.canDropChest = false;
}

void BuildBoss(World& world, const engine::TextureAtlas* atlas, const BossDef& d, int layer) {
    if (world.FindTemplate(d.name)) return;
    Entity* root = world.CreateTemplate(d.name);
    root->SetTag("Enemy");
    root->transform.SetLocalScale({-1, 1, 1});
    auto* body = root->Add<engine::Body>();
    body->gravityScale = 0;
    body->mass = d.mass;
    body->freezeRotation = true;
    auto* hull = root->Add<engine::CircleShape>();
    hull->radius = d.radius * d.scale;
    hull->layer = layer;
    auto* animator = root->Add<engine::Animator>(BossController(d, atlas));
    auto* e = root->Add<game::Enemy>();
    auto* ef = root->Add<game::Enemy_Effect>();

    // The clips move the first child and the effects tint the first sprite: the body comes first.
    Entity* look = world.CreateObject("Body", root);
    look->transform.SetLocalScale({d.scale, d.scale, 1});
    auto* sprite = look->Add<engine::SpriteRenderer>();
    sprite->look = LookOf(atlas, d.look);
    sprite->sortingOrder = kBossOrder;
    sprite->color = d.tint;
    sprite->flipX = true; // the root is mirrored and the art faces left
    Entity* shadow = world.CreateObject("Shadow", root);
    shadow->transform.SetLocalPosition({0, -1.2f * d.scale, 0});
    shadow->transform.SetLocalScale({2.2f * d.scale, 1.6f * d.scale, 1});
    auto* shade = shadow->Add<engine::SpriteRenderer>();
    shade->look = LookOf(atlas, "shadow");
    shade->sortingOrder = kShadowOrder;
    shade->color = Color{1, 1, 1, 0.8f};

    e->rb = body;
    e->ani = animator;
    e->ef = ef;
    e->spriteRenderer = sprite;
    ef->e = e;
    ef->_spriteRenderer = sprite;
    ef->startColor = d.tint;
    ef->slow = kSlowTint;
    ef->stun = kStunTint;
    ef->Poisoned = kPoisonTint;
    ef->startTimeDamage_Poison = kPoisonInterval;
    SetBossStats(*e, d);
    LinkDrops(world, *e);
}

std::vector<Entity*> Find(const World& world, std::span<const BossDef> defs) {
    std::vector<Entity*> out;
    for (const BossDef& d : defs) out.push_back(world.FindTemplate(d.name));
    return out;
}

} // namespace

void BuildBossTemplates(World& world, const engine::TextureAtlas* atlas) {
    const int layer = EnemyLayer(world);
    for (const BossDef& d : JungleBossDefs()) BuildBoss(world, atlas, d, layer);
    for (const BossDef& d : DungeonBossDefs()) BuildBoss(world, atlas, d, layer);
    AttachBossSkills(world, atlas);
    AttachMiniBosses(world, atlas);
}

std::vector<Entity*> JungleBosses(const World& world) { return Find(world, JungleBossDefs()); }
std::vector<Entity*> DungeonBosses(const World& world) { return Find(world, DungeonBossDefs()); }

void WireBossBar(const RunHudRefs& hud) {
    Entity* root = hud.bossBar.Get();
    if (!root || root->Get<game::HealthBar>()) return;
    auto* bar = root->Add<game::HealthBar>();
    bar->slider = hud.bossSlider;
    bar->fill = hud.bossFill;
    bar->Gradient = RunHudDef{}.bossGradient;
    bar->chill = hud.bossChill;
    bar->curHealth = hud.bossHealth;
    bar->EnemyName = hud.bossName;
}

} // namespace content
