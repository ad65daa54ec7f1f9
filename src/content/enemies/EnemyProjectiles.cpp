// The enemy shots and their impact spark. Pooled shots get their velocity from the shooter; the
// copied arrow flies on its own (BulletFlight).
#include "content/enemies/EnemyTemplates.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "engine/core/World.h"
#include "engine/render/TextureAtlas.h"
#include "game/enemies/BulletFlight.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/FadeOut.h"

namespace content {

namespace {

using engine::Color;
using engine::Entity;

// Above an enemy's body at 100, shield at 101 and mark at 102, so shots stay visible over a crowd;
// the spark goes one higher, at 201.
constexpr int kShotOrder = 200;

struct ShotDef {
    const char* name;
    const char* look;
    Color tint;
    float scale;
    float speed;    ///< units per second
    float lifetime; ///< seconds
    float radius;   ///< trigger radius before scale
    bool copied;    ///< SpawnBullet's kind: flies on its own
    bool isShadow;
    float TimeBlinded;
    Color light; ///< glow around the shot; alpha 0 = none
};

// clang-format off
const ShotDef kShots[] = {
    {"EnemyBullet_Fireball", "eproj_fireball", Color::White(),            1.0f, 8.0f, 3.0f, 0.22f, false, false, 0, Color{1.0f, 0.55f, 0.2f, 1}},
    {"EnemyBullet_Acid",     "eproj_acid",     Color::White(),            1.0f, 7.0f, 3.0f, 0.22f, false, false, 0, Color{0.6f, 1.0f, 0.3f, 0}},
    {"EnemyBullet_Shadow",   "eproj_bullet",   Color{0.55f, 0.3f, 1.0f},  1.8f, 9.0f, 3.0f, 0.16f, false, true,  3, Color{0.5f, 0.25f, 1.0f, 1}},
    {"EnemyBullet_Arrow",    "proj_arrow",     Color{1.0f, 0.9f, 0.8f},   1.0f, 10.0f, 2.5f, 0.18f, true, false, 0, Color{0, 0, 0, 0}},
};
// clang-format on

Entity* BuildSpark(engine::World& world, const engine::TextureAtlas* atlas) {
    // A spark registered earlier is handed back as it is, so the shots always get a template to
    // point at.
    if (Entity* t = world.FindTemplate("EnemyHit_Spark")) return t;
    Entity* t = world.CreateTemplate("EnemyHit_Spark");
    AddSprite(*t, atlas, {.name = "fx_hit_spark", .quiet = true, .sortingOrder = kShotOrder + 1});
    auto* fade = t->Add<game::FadeOut>();
    fade->lifetime = 0.3f;
    fade->fadeTime = 0.25f;
    fade->grow = 1.5f;
    return t;
}

void BuildShot(engine::World& world, const engine::TextureAtlas* atlas, const ShotDef& d, Entity* spark) {
    // The name is the key: a shot that is already registered keeps its settings, and a second
    // build changes nothing.
    if (world.FindTemplate(d.name)) return;
    Entity* t = BuildTemplate(
        world, atlas,
        {.name = d.name,
         .scale = d.scale,
         .look = LookPart{.name = d.look, .quiet = true, .sortingOrder = kShotOrder, .tint = d.tint}});
    AddCircle(*t, kEnemyShotSensor, d.radius);
    engine::Body* body = AddBody(*t, {.mass = 0.05f, .overlapOnly = true});
    auto* b = t->Add<game::Bullet_enemy>();
    b->rb = body;
    b->speed = d.speed;
    b->timeDestroy = d.lifetime;
    b->isShadow = d.isShadow;
    b->TimeBlinded = d.TimeBlinded;
    b->effectDestroy = spark;
    // Only the arrow's row sets this. The pooled shots are given their velocity by the shooter and
    // would otherwise be driven from two sides.
    if (d.copied) t->Add<game::BulletFlight>();
    // The light's alpha is only a switch, since the glow itself is built with alpha 1. The acid
    // row has a light colour but alpha 0, so it gets no glow.
    if (d.light.a > 0)
        AddGlow(*t, {.color = {d.light.r, d.light.g, d.light.b, 1}, .radius = 1.4f, .intensity = 0.8f});
}

} // namespace

// The spark comes first because each shot stores a pointer to it. The shots in turn must be
// registered before the enemies, whose SetTemplates looks them up by name.
void BuildEnemyProjectileTemplates(engine::World& world, engine::TextureAtlas* atlas) {
    Entity* spark = BuildSpark(world, atlas);
    for (const ShotDef& d : kShots)
        BuildShot(world, atlas, d, spark);
}

} // namespace content
