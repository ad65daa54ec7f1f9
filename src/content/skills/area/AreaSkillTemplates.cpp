/*
 * Builds the template objects of the lingering skills and hands them to a hero. Shared helpers put
 * collider, picture, light, particles and voice on each object, then its game component is added
 * and filled from the tuning values. The hand-over finds the finished templates by name and stores
 * them in the skill table, so it has to run after the build. The fire shield alone is not stored
 * as a template: the hero gets a clone of it as a child.
 */
#include "content/skills/area/AreaSkillTemplates.h"

#include "content/hero/attacks/HeroAttackFx.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/skills/area/AreaSkillTuning.h"
#include "content/skills/strike/SkillTemplates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/skills/SkillManager.h"
#include "game/skills/area/FreeFire.h"
#include "game/skills/area/Skill_FireShield.h"
#include "game/skills/area/Skill_Ice.h"
#include "game/skills/area/Skill_Ice_OR.h"
#include "game/skills/area/Skill_RingOfFire.h"
#include "game/skills/area/Skill_Tornado.h"
#include "game/skills/area/Skill_Wisp.h"
#include "game/skills/area/Skill_wisp_electric.h"

namespace content {

using namespace engine;
namespace names = area_skill_names;

namespace {

constexpr int kGroundOrder = 8; // rings and fields lie under the enemies
constexpr int kFloatOrder = 44; // tornadoes and wisps over them
constexpr float kVoiceVolume = 0.2f;

/// What every builder below needs.
struct Kit {
    // Held by reference, so a Kit must not outlive the world; it is made on the stack for one
    // build pass.
    World& world;
    TextureAtlas* atlas;
    attack_fx::Looks looks;

    /// A template whose colliders report through a gravity-free body that never turns.
    Entity* Root(const char* name) const {
        return BuildTemplate(world, atlas, {.name = name, .body = kShotBody});
    }

    /// A sprite child, so the look scales apart from the colliders.
    SpriteRenderer* Picture(Entity* parent, const char* look, float scale, int order) const {
        // The renderer is returned so that a caller can tint it, as the shield, the ice field and
        // the wisp's electric child do.
        return AddSprite(*parent, atlas,
                         {.name = look, .child = "Sprite", .scale = {scale, scale}, .sortingOrder = order});
    }

    /// A trigger circle on the hero's shot layer that meets only enemies.
    CircleShape* Sensor(Entity* go, float radius) const { return AddCircle(*go, kHeroShotSensor, radius); }

    void Glow(Entity* go, Color color, float radius) const {
        AddGlow(*go, {.color = color, .radius = radius, .intensity = 0.85f});
    }

    /// A steady trickle of particles over a disc (embers, dust, snow).
    void Drift(Entity* go, Color from, Color to, float perSecond, float disc, float rise) const {
        auto* p = go->Add<ParticleEmitter>();
        p->rate = perSecond;
        p->burst.look = looks.spark;
        // One particle per burst, so the density follows from the rate alone.
        p->burst.count = 1;
        p->burst.radius = disc;
        p->burst.angle = 90;
        p->burst.spread = 70;
        // Speeds run from half of rise up to rise. The shield's 1.5 gives 0.75 to 1.5 units per
        // second, so in a life of at most 0.8 s a spark covers about 1.2 units.
        p->burst.speedMin = rise * 0.5f;
        p->burst.speedMax = rise;
        p->burst.lifeMin = 0.4f;
        p->burst.lifeMax = 0.8f;
        p->burst.startColor = from;
        p->burst.endColor = to;
        p->burst.startSize = 0.2f;
        p->burst.endSize = 0.04f;
        // Order 45 draws the particles over tornadoes at 44 as well as over ground rings at 8.
        p->burst.order = kFloatOrder + 1;
    }

    /// Its voice on every activation (a pooled object speaks each life).
    void Voice(Entity* go, const char* clip) const {
        AddVoice(*go, {.clip = clip, .eachLife = true, .volume = kVoiceVolume});
    }

    // Builds a hit flash as a template of its own, for a component's effectHit. Only tint,
    // particle colour and size vary; the rest of SparkDef keeps its defaults.
    Entity* Spark(const char* name, Color tint, Color particles, float size) const {
        SparkDef def;
        def.tint = tint;
        def.particles = particles;
        def.size = size;
        return attack_fx::BuildSpark(world, looks, name, def, "hit");
    }
};

void BuildFireShield(const Kit& kit) {
    // Made bare, without the body that Root adds, because the ring ends up as a child of the hero
    // and moves with it.
    Entity* ring = kit.world.CreateTemplate(names::kFireShield);
    kit.Sensor(ring, kFireShield.radius);
    // The 2-unit look at scale 1.7 is 3.4 units wide, exactly the diameter of the 1.7 circle;
    // change both values together.
    kit.Picture(ring, "fx_fire_shield", kFireShield.spriteScale, kGroundOrder)->color =
        Color::Hex(0xffffff, 0.85f);
    kit.Glow(ring, Color::Hex(0xff8a3a), 3.5f);
    kit.Drift(ring, Color::Hex(0xffd070), Color::Hex(0xe8423f, 0), 14, kFireShield.radius, 1.5f);
    kit.Voice(ring, "fire_whoosh");
    auto* shield = ring->Add<game::Skill_FireShield>();
    shield->startimeDamge = kFireShield.startimeDamge;
    // This is the emitter that Drift added above, so Drift has to come first.
    shield->particle = ring->Get<ParticleEmitter>();
    shield->effectHit = kit.Spark("FxFireShieldHit", Color::Hex(0xffc070), Color::Hex(0xf7862a), 1.0f);
}

// Filled by position, and the order flips: the pictures go bottle then ring, the names ring then
// bottle. All four are plain strings, so a swap would still compile.
struct MolotovLook {
    const char* bottle;
    const char* ring;
    const char* ringName;
    const char* bottleName;
    Color light, ember;
};

// Makes one bottle and ring pair. The ring comes first because the bottle keeps a pointer to it,
// and the hit flash is passed in so that each variant has its own colours.
void BuildMolotov(const Kit& kit, const MolotovLook& look, Entity* spark) {
    Entity* ring = kit.Root(look.ringName);
    kit.Sensor(ring, kMolotov.radius);
    kit.Picture(ring, look.ring, kMolotov.ringScale, kGroundOrder);
    kit.Glow(ring, look.light, 4);
    // The end colour is the ember's own with zero alpha, so particles fade out without changing
    // hue.
    kit.Drift(ring, look.ember, Color{look.ember.r, look.ember.g, look.ember.b, 0}, 18, kMolotov.radius,
              1.8f);
    kit.Voice(ring, "fire_whoosh");
    ring->Add<game::Skill_RingOfFire>()->effectHit = spark;

    // The bottle only falls: no collider, its ring does the burning.
    Entity* bottle = kit.world.CreateTemplate(look.bottleName);
    kit.Picture(bottle, look.bottle, kMolotov.bottleScale, kFloatOrder);
    kit.Glow(bottle, look.light, 1.5f);
    bottle->Add<game::FreeFire>()->bailua = ring;
}

void BuildTornado(const Kit& kit, const char* name, const char* look, Color dust, Entity* spark) {
    Entity* go = kit.Root(name);
    kit.Sensor(go, kTornado.radius);
    kit.Picture(go, look, kTornado.spriteScale, kFloatOrder);
    kit.Drift(go, dust, Color{dust.r, dust.g, dust.b, 0}, 16, kTornado.radius, 2.5f);
    kit.Voice(go, "wind");
    auto* t = go->Add<game::Skill_Tornado>();
    t->timeDestroy = kTornado.timeDestroy;
    // Sets the number of waypoints, five zero vectors; no real positions are chosen here.
    t->targets.assign(kTornado.waypoints, Vec3{});
    t->effectHit = spark;
}

// Splits the field in two: the root carries body, light, snow, voice and the thunder timing, while
// the child carries the circle, the picture and the Skill_Ice component.
void BuildIceField(const Kit& kit) {
    Entity* root = kit.Root(names::kIce);
    kit.Glow(root, Color::Hex(0x9fe8ff), 4);
    kit.Drift(root, Color::Hex(0xeafcff), Color::Hex(0x9fe8ff, 0), 12, 2, 0.6f);
    kit.Voice(root, "wind");
    auto* field = root->Add<game::Skill_Ice_OR>();
    field->TimeDestoy = kIceField.TimeDestoy;
    field->startTimeThunder = kIceField.startTimeThunder;
    // Looked up once, so the thunder template has to be built earlier. A later build call returns
    // at its first line and would not fill this in.
    field->Thunder = kit.world.FindTemplate(skill_names::kThunder);

    Entity* area = kit.world.CreateObject("Field", root);
    auto* ice = area->Add<game::Skill_Ice>();
    // At radius 1 the circle is 2 units wide, and so is the 3-unit look at scale 2/3. Scaled by a
    // rangeIce of 3, both become 6 units wide and still match.
    ice->circle = kit.Sensor(area, kIceField.radius);
    kit.Picture(area, "fx_ice_field", kIceField.spriteScale, kGroundOrder)->color =
        Color::Hex(0xffffff, 0.8f);
}

// The orb itself has no collider; the "Electric" child holds the only sensor and the hit flash.
// The orb is drawn at 45, over the electric picture at 44.
void BuildWisp(const Kit& kit) {
    Entity* root = kit.Root(names::kWisp);
    kit.Picture(root, "skill_wisp", kWisp.orbScale, kFloatOrder + 1);
    kit.Glow(root, Color::Hex(0x7ac8ff), 3);
    kit.Voice(root, "zap");
    auto* wisp = root->Add<game::Skill_Wisp>();
    wisp->timedestroy = kWisp.timedestroy;

    Entity* electric = kit.world.CreateObject("Electric", root);
    kit.Sensor(electric, kWisp.electricRadius);
    // Twice the radius is the circle's width, 0.5 for 0.25, so the picture follows when the tuned
    // radius changes.
    kit.Picture(electric, "skill_wisp_electric", kWisp.electricRadius * 2, kFloatOrder)->color =
        Color::Hex(0xffffff, 0.7f);
    electric->Add<game::Skill_wisp_electric>()->effectHit =
        kit.Spark("FxWispHit", Color::Hex(0xc4ecff), Color::Hex(0x5ab4ff), 0.9f);
    wisp->electric = electric;
}

} // namespace

void BuildAreaSkillTemplates(World& world, TextureAtlas* atlas) {
    // The wisp is built last, so finding it means that the whole set exists. A template added
    // after it would not be covered by this test.
    if (world.FindTemplate(names::kWisp)) return;
    const Kit kit{world, atlas, attack_fx::FindLooks(atlas)};
    BuildFireShield(kit);
    Entity* burn = kit.Spark("FxRingOfFireHit", Color::Hex(0xffc070), Color::Hex(0xf7862a), 0.9f);
    BuildMolotov(kit,
                 {"proj_molotov", "skill_molotov_ring", names::kFireRing, names::kMolotov,
                  Color::Hex(0xff8030), Color::Hex(0xffd070)},
                 burn);
    Entity* blueBurn = kit.Spark("FxRingOfFireComboHit", Color::Hex(0xc4ecff), Color::Hex(0x5ab4ff), 1.0f);
    // The combo pair shares the sizes and components of the plain one; only looks, names, colours
    // and hit flash differ.
    BuildMolotov(kit,
                 {"skill_molotov_combo", "skill_molotov_ring_combo", names::kFireRingCombo,
                  names::kMolotovCombo, Color::Hex(0x5ab4ff), Color::Hex(0xc4ecff)},
                 blueBurn);
    BuildTornado(kit, names::kTornado, "skill_tornado", Color::Hex(0xe0b078, 0.8f),
                 kit.Spark("FxTornadoHit", Color::Hex(0xf4f4fa), Color::Hex(0xc8cad9), 0.9f));
    BuildTornado(kit, names::kTornadoCombo, "skill_tornado_combo", Color::Hex(0xe0b4ff, 0.8f),
                 kit.Spark("FxTornadoComboHit", Color::Hex(0xe0b4ff), Color::Hex(0xa866e0), 1.0f));
    BuildIceField(kit);
    BuildWisp(kit);
}

// The shield ring is the hero's own child: it follows the hero and its casts switch it on and off.
void ApplyAreaSkillTemplates(game::SkillManager& sk, Entity& hero) {
    World& world = hero.world();
    // A name that is not found gives an empty reference, which then replaces whatever the table
    // held.
    const auto find = [&world](const char* name) { return Ref<Entity>(world.FindTemplate(name)); };
    sk.firebolt = find(names::kMolotov);
    sk.firebolt_combo = find(names::kMolotovCombo);
    sk.Tornado = find(names::kTornado);
    sk.Tornado_Como = find(names::kTornadoCombo);
    sk.Ice = find(names::kIce);
    sk.Wisp = find(names::kWisp);
    // The six templates above are refreshed on every call, but a hero that already has its ring
    // keeps it, so repeated calls don't stack rings.
    if (sk.FireShield) return;
    // A child that already bears this name is adopted instead of cloning a second ring.
    Transform* own = hero.transform.Find("FireShield");
    Entity* ring = own ? &own->entity() : nullptr;
    if (!ring) {
        Entity* tpl = world.FindTemplate(names::kFireShield);
        // Without the template the hero simply gets no ring; the other entries are already set.
        if (!tpl) return;
        ring = world.Clone(tpl, hero.transform.Position(), Quat::Identity(), &hero);
        // The template is called "SkillFireShield", so the clone is renamed to the name that the
        // search above looks for.
        ring->name = "FireShield";
    }
    // Switched off before it is stored, for a new clone and an adopted child alike, so the shield
    // waits for its first cast.
    ring->Activate(false);
    sk.FireShield = ring;
}

} // namespace content
