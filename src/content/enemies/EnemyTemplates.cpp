/*
 * Registers the templates that enemies are spawned from and sorts them into per-map rosters.
 * BuildEnemyTemplates works in dependency order: drops and damage number, shots, remains, then one
 * enemy per table row. Later steps find the results of earlier ones by template name, and a name
 * already registered is left as it is. BuildEnemy assembles one root with its hull, animator, game
 * components and child sprites. The roster functions only look templates up, so they have to be
 * called after the build.
 */
#include "content/enemies/EnemyTemplates.h"

#include <string>

#include "content/enemies/DropPlaceholder.h"
#include "content/enemies/EnemyAnimations.h"
#include "content/enemies/EnemyLook.h"
#include "content/enemies/EnemyTables.h"
#include "content/kit/TemplateParts.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureAtlas.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/enemies/Enemy_Range.h"
#include "game/enemies/FadeOut.h"
#include "game/enemies/Mob_Board.h"
#include "game/hud/FloatingText.h"
#include "game/hud/NumberRise.h"

namespace content {

namespace {

using engine::Color;
using engine::Entity;
using engine::Ref;
using engine::Vec2;
using engine::World;

// Draw order of the enemy parts (characters sort from 0 up; the map stays below).
constexpr int kShadowOrder = 1;
constexpr int kBodyOrder = 100;
constexpr int kShieldOrder = 101;
constexpr int kDropOrder = 50;
// Remains at 20 lie under drops at 50 and enemies at 100, so a corpse does not hide a gem.
constexpr int kRemainsOrder = 20;

// Damage numbers: world units tall, seconds shown, world units risen, widest sideways offset.
constexpr float kNumberSize = 0.5f;
constexpr float kNumberSeconds = 0.7f;
constexpr float kNumberRise = 0.9f;
constexpr float kNumberJitter = 0.35f;
// At most this many numbers out at once; past it a new hit's number replaces the oldest one that has
// been up at least kNumberKept seconds (its climb done), or shows none. A crowd under a storm of
// arrows makes thousands of hits a second, far more than anyone can read.
constexpr size_t kNumbersOut = 160;
// Must stay below kNumberSeconds: a number is gone after 0.7 seconds, so with a larger value none
// would ever be old enough to be replaced.
constexpr float kNumberKept = 0.4f;

// Inside this namespace the name hides content::AddSprite, hence the qualified call in the body.
engine::SpriteRenderer* AddSprite(Entity* go, const engine::TextureAtlas* atlas, const std::string& look,
                                  int order, Color tint = Color::White()) {
    return content::AddSprite(*go, atlas,
                              {.name = look.c_str(), .quiet = true, .sortingOrder = order, .tint = tint});
}

engine::Body* AddFloatingBody(Entity* go, float mass) {
    return AddBody(*go, {.mass = mass});
}

// The hull the crowd pushes with; not a trigger.
constexpr ShapePart kHull{.isSensor = false, .layer = "Enemy"};

// ---------------------------------------------------------------- drops and numbers

struct DropDef {
    const char* name;
    const char* look;
    const char* tag;
    // Together with the scale, this tells the three chests apart, since they share one look.
    Color tint;
    float scale;
};
// Placeholders until the pickups build theirs; gems carry "EXP" so magnets and walls know them.
const DropDef kDrops[] = {
    {"expDrop", "gem_blue", "EXP", Color::White(), 0.8f},
    {"expDropMedium", "gem_green", "EXP", Color::White(), 0.9f},
    {"expDropBig", "gem_red", "EXP", Color::White(), 1.0f},
    {"meat", "food_meat", "Item", Color::White(), 0.9f},
    {"chest", "chest", "Item", Color::White(), 1.0f},
    {"chest_Gold", "chest", "Item", Color{1.0f, 0.85f, 0.35f}, 1.1f},
    {"chestBoss", "chest", "Item", Color{1.0f, 0.6f, 0.9f}, 1.4f},
};

// Fills in the templates that FindShared looks up later. Each name is tested on its own, so a
// pickup template built earlier wins and only the gaps are filled.
void EnsureDrops(World& world, const engine::TextureAtlas* atlas) {
    for (const DropDef& d : kDrops) {
        if (world.FindTemplate(d.name)) continue;
        Entity* t = world.CreateTemplate(d.name);
        t->SetTag(d.tag);
        t->transform.SetLocalScale({d.scale, d.scale, 1});
        AddSprite(t, atlas, d.look, kDropOrder, d.tint);
        AddCircle(*t, kPickupSensor, 0.35f);
        AddFloatingBody(t, 0.1f);
        t->Add<DropPlaceholder>();
    }
    if (!world.FindTemplate("FloatingText_Damage")) {
        Entity* t = world.CreateTemplate("FloatingText_Damage");
        Entity* label = world.CreateObject("Text", t);
        auto* text = label->Add<engine::TextMesh>();
        text->characterSize = kNumberSize;
        auto* number = t->Add<game::FloatingText>();
        // The same time goes to the text's removal and to its climb; change it through the
        // constant so that the two stay equal.
        number->timeDestroy = kNumberSeconds;
        number->text = text;
        auto* rise = t->Add<game::NumberRise>();
        rise->seconds = kNumberSeconds;
        rise->rise = kNumberRise;
        rise->jitter = kNumberJitter;
        world.pool().SetLimit(t, kNumbersOut, kNumberKept);
    }
}

// ---------------------------------------------------------------- remains

void BuildRemains(World& world, const engine::TextureAtlas* atlas, const char* name, const char* look,
                  Color tint, engine::Vec3 scale) {
    if (world.FindTemplate(name)) return;
    Entity* t = world.CreateTemplate(name);
    t->transform.SetLocalScale(scale);
    AddSprite(t, atlas, look, kRemainsOrder, tint);
    auto* fade = t->Add<game::FadeOut>();
    fade->lifetime = 4;
    fade->fadeTime = 1.5f;
}

// ---------------------------------------------------------------- enemies

bool IsRanged(EnemyAttack a) {
    // Decides on the fire point, Enemy_Range and Enemy::attackRange alike, so a new ranged attack
    // kind has to be added here.
    return a == EnemyAttack::Shot || a == EnemyAttack::Lob;
}

EnemyMotion MotionOf(const EnemyDef& d, const engine::TextureAtlas* atlas) {
    EnemyMotion m;
    m.idle = EnemyLookId(atlas, d.look);
    m.frame0 = EnemyLookId(atlas, std::string(d.look) + "_0");
    m.frame1 = EnemyLookId(atlas, std::string(d.look) + "_1");
    // A look without walk frames falls back to its idle pose; without an atlas all three ids are
    // kNoLook.
    if (m.frame0 == engine::kNoLook) m.frame0 = m.idle;
    if (m.frame1 == engine::kNoLook) m.frame1 = m.idle;
    for (int i = 0; i < 4; ++i)
        m.blast[i] = EnemyLookId(atlas, "fx_explosion_" + std::to_string(i));
    m.bodyScale = d.scale;
    m.walkCycle = d.walkCycle;
    m.attack = d.attack;
    m.death = d.death;
    m.haveSkin = d.skin != nullptr;
    // Shot only, unlike IsRanged: a Lob kind gets false here and, like the melee kinds, keeps
    // EnemyMotion's default attackSeconds.
    m.addRigibody = d.attack == EnemyAttack::Shot;
    if (d.attack == EnemyAttack::Shot) m.attackSeconds = d.startTimeAttack;
    return m;
}

struct Shared {
    Ref<Entity> exp, expMedium, expBig, meat, chest, chestGold, chestBoss, numbers;
};

// Looked up once per build and handed to every enemy. It has to run after EnsureDrops, which makes
// sure that each of these names exists.
Shared FindShared(const World& world) {
    Shared s;
    s.exp = world.FindTemplate("expDrop");
    s.expMedium = world.FindTemplate("expDropMedium");
    s.expBig = world.FindTemplate("expDropBig");
    s.meat = world.FindTemplate("meat");
    s.chest = world.FindTemplate("chest");
    s.chestGold = world.FindTemplate("chest_Gold");
    s.chestBoss = world.FindTemplate("chestBoss");
    s.numbers = world.FindTemplate("FloatingText_Damage");
    return s;
}

void AddParts(World& world, Entity* root, const engine::TextureAtlas* atlas, const EnemyDef& d,
              game::Enemy& e, game::Enemy_Effect& ef) {
    const float s = d.scale;
    // The body comes first: the clips move the first child and the effects tint the first sprite.
    Entity* body = world.CreateObject("Body", root);
    // Size goes on the children and the colliders; the root's scale is kept for mirroring alone.
    body->transform.SetLocalScale({s, s, 1});
    engine::SpriteRenderer* sprite = AddSprite(body, atlas, d.look, kBodyOrder, d.tint);
    // The root is mirrored (scale -1); the art faces left, so it is flipped back to face left.
    sprite->flipX = true;
    e.spriteRenderer = sprite;
    ef._spriteRenderer = sprite;

    Entity* shadow = world.CreateObject("Shadow", root);
    shadow->transform.SetLocalPosition({0, -0.42f * s, 0});
    shadow->transform.SetLocalScale({s, s, 1});
    AddSprite(shadow, atlas, "shadow", kShadowOrder, Color{1, 1, 1, 0.8f});

    if (d.maxArmor > 0) {
        Entity* bubble = world.CreateObject("Shield", root);
        AddSprite(bubble, atlas, "mob_shield", kShieldOrder, Color{1, 1, 1, 0.8f});
        // The transform and the clip controller must get the same number; at scale 2 it is 1.9.
        const float size = 0.95f * s;
        bubble->transform.SetLocalScale({size, size, 1});
        bubble->Add<engine::Animator>(MakeShieldController(size));
        e.shield = bubble;
    }
    // Every enemy owns this mark, and it starts switched off. Its height follows the scale, 1.1 at
    // scale 2, but its own size stays 0.6.
    Entity* mark = world.CreateObject("Statikk", root);
    mark->transform.SetLocalPosition({0, 0.55f * s, 0});
    mark->transform.SetLocalScale({0.6f, 0.6f, 1});
    AddSprite(mark, atlas, "fx_statikk_bolt", kShieldOrder + 1, Color{1, 1, 1, 0.9f});
    mark->Activate(false);
    ef.statikkMark = mark;

    if (IsRanged(d.attack)) {
        Entity* point = world.CreateObject("FirePoint", root);
        // The offset is in the root's mirrored space: at scale 1 the local x of 0.45 ends up 0.45
        // to the left, the side the art faces.
        point->transform.SetLocalPosition({0.45f * s, 0.1f * s, 0});
        e.atp = point;
    }
}

void SetStats(game::Enemy& e, const EnemyDef& d) {
    e.EnemyName = d.EnemyName;
    e.maxHealth = e.curHealth = d.maxHealth;
    e.maxArmor = e.curArmor = d.maxArmor;
    e.damage = d.damage;
    e.speed = e.maxSpeed = d.speed;
    e.startTimeAttack = d.startTimeAttack;
    // A flag despite its name; the reach is in distanceAttackRange.
    e.attackRange = IsRanged(d.attack);
    e.distanceAttackRange = d.distanceAttackRange;
    e.stopDistance = d.stopDistance;
    e.Suicidal = d.attack == EnemyAttack::Blast;
    // Raises short values to the length of the death clip: 0.2 becomes 0.45, while the default 0.5
    // stays.
    e.timeDestroy = std::max(d.timeDestroy, kDeathClipSeconds);
    e.mass = d.mass;
    e.rangeRigi = d.rangeRigi;
    e.canDropChest = d.canDropChest;
}

void SetTemplates(World& world, game::Enemy& e, const EnemyDef& d, const Shared& sh) {
    e.expDrop = sh.exp;
    e.expDropMedium = sh.expMedium;
    e.expDropBig = sh.expBig;
    e.meat = sh.meat;
    e.chest = sh.chest;
    e.chest_Gold = sh.chestGold;
    e.chestBoss = sh.chestBoss;
    e.FloatingText_Damage = sh.numbers;
    if (d.skin) {
        e.haveSkin = true;
        e.newSkin = world.FindTemplate(d.skin);
    }
    if (d.projectile) {
        Entity* shot = world.FindTemplate(d.projectile);
        // A lobbed shot is copied and the other kind is pooled, so each has its own field on
        // Enemy.
        if (d.attack == EnemyAttack::Lob)
            e.projectile2 = shot;
        else
            e.projectile = shot;
    }
}

void BuildEnemy(World& world, const engine::TextureAtlas* atlas, const EnemyDef& d, const Shared& sh) {
    // Of two rows with the same name, across both tables, the first one built is kept.
    if (world.FindTemplate(d.name)) return;
    Entity* root = world.CreateTemplate(d.name);
    root->SetTag("Enemy");
    root->transform.SetLocalScale({-1, 1, 1});

    auto* rb = AddFloatingBody(root, d.mass);
    // The capsule is nearly the circle the other kinds get: a radius of 0.38 at scale 1 gives 0.76
    // by about 0.84.
    if (d.attack == EnemyAttack::Blast) {
        // The body collider is a capsule so that the circle stays free for the blast.
        AddCapsule(*root, kHull, {2 * d.radius * d.scale, 2.2f * d.radius * d.scale});
    } else {
        AddCircle(*root, kHull, d.radius * d.scale);
    }
    auto* animator = root->Add<engine::Animator>(MakeEnemyController(MotionOf(d, atlas)));
    auto* e = root->Add<game::Enemy>();
    auto* ef = root->Add<game::Enemy_Effect>();
    // Enemy and its effects point at each other, and both must exist before AddParts fills in
    // their sprite, shield and mark.
    e->rb = rb;
    e->ani = animator;
    e->ef = ef;
    ef->e = e;
    SetUpEnemyEffects(*ef, d.tint);
    if (d.attack == EnemyAttack::Blast) {
        // Starts at radius 0, so the circle is there from the beginning but covers nothing yet.
        e->circleCollider2d = AddCircle(*root, {.layer = "EnemySensor"}, 0);
    }
    if (IsRanged(d.attack)) root->Add<game::Enemy_Range>();
    if (d.attack == EnemyAttack::Board) root->Add<game::Mob_Board>();
    SetStats(*e, d);
    SetTemplates(world, *e, d, sh);
    AddParts(world, root, atlas, d, *e, *ef);
}

EnemyRoster RosterOf(const World& world, std::span<const EnemyDef> defs) {
    EnemyRoster r;
    // Places a template at its index whatever the order of the rows. Index 3 in an empty list
    // makes four slots, the first three null, so readers must expect gaps. A repeated index keeps
    // the later row.
    auto put = [](std::vector<Entity*>& list, int index, Entity* t) {
        if (index < 0) return;
        if (static_cast<int>(list.size()) <= index) list.resize(static_cast<size_t>(index) + 1, nullptr);
        list[static_cast<size_t>(index)] = t;
    };
    for (const EnemyDef& d : defs) {
        Entity* t = world.FindTemplate(d.name);
        switch (d.role) {
        case EnemyRole::Mob:
            put(r.mobs, d.index, t);
            break;
        case EnemyRole::Ranged:
            put(r.mobsRange, d.index, t);
            break;
        case EnemyRole::Escort:
            put(r.Multi, d.index, t);
            break;
        case EnemyRole::Event:
            put(r.events, d.index, t);
            break;
        // A single slot: the row's index is ignored, and a later row with this role would replace
        // the earlier one.
        case EnemyRole::Ring:
            r.multi_1 = t;
            break;
        case EnemyRole::Explode:
            r.Explode = t;
            break;
        case EnemyRole::Debug:
            r.debug = t;
            break;
        }
    }
    return r;
}

} // namespace

void BuildEnemyTemplates(World& world, engine::TextureAtlas* atlas) {
    EnsureDrops(world, atlas);
    // One shot's name stands for the whole set here. The shots have to exist before the enemy
    // loops below store them.
    if (!world.FindTemplate("EnemyBullet_Fireball")) BuildEnemyProjectileTemplates(world, atlas);
    // The stump reuses the board enemy's picture, darkened and flattened to 0.45 of its height.
    BuildRemains(world, atlas, "Remains_Stump", "mob_board", Color{0.5f, 0.4f, 0.32f}, {1.2f, 0.45f, 1});
    BuildRemains(world, atlas, "Remains_Bones", "dungeon_bones", Color::White(), {1, 1, 1});
    const Shared shared = FindShared(world);
    for (const EnemyDef& d : JungleEnemyDefs())
        BuildEnemy(world, atlas, d, shared);
    for (const EnemyDef& d : DungeonEnemyDefs())
        BuildEnemy(world, atlas, d, shared);
}

EnemyRoster JungleRoster(const World& world) {
    return RosterOf(world, JungleEnemyDefs());
}
EnemyRoster DungeonRoster(const World& world) {
    return RosterOf(world, DungeonEnemyDefs());
}
// Map 1 is the dungeon. Every other number, 0 included, gets the jungle roster rather than an
// empty one.
EnemyRoster RosterForMap(const World& world, int map) {
    return map == 1 ? DungeonRoster(world) : JungleRoster(world);
}

} // namespace content
