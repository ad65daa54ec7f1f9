/*
 * Builds the templates of the striking and flying hero skills and writes them into a hero's skill
 * table. A small builder class makes the common part of each template, a root with body and shapes
 * and a sprite child, and the functions after it add the skill's component and its hit flash. The
 * build also starts the area and orbit builds, and its result is gathered by name from the world,
 * so repeating it is harmless. The hand-over copies the templates first, then, given a hero, looks
 * up the attack templates and lets the area and orbit parts do their own share.
 */
#include "content/skills/strike/SkillTemplates.h"

#include "content/hero/attacks/HeroAttackFx.h"
#include "content/hero/attacks/HeroAttacks.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/skills/SkillObjectTuning.h"
#include "content/skills/area/AreaSkillTemplates.h"
#include "content/skills/orbit/OrbitSkillTemplates.h"
#include "engine/core/World.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "engine/render/TrailRenderer.h"
#include "game/hero/attacks/ShotFx.h"
#include "game/skills/Skill.h"
#include "game/skills/SkillManager.h"
#include "game/skills/clone/Skill_Clone.h"
#include "game/skills/strike/SkilShuriken.h"
#include "game/skills/strike/SkillArrowLight.h"
#include "game/skills/strike/Skill_Fire.h"
#include "game/skills/strike/Skill_FireSlash.h"
#include "game/skills/strike/Skill_Ghost.h"
#include "game/skills/strike/Skill_Kameha.h"
#include "game/skills/strike/Skill_Slash.h"
#include "game/skills/strike/Skill_Spear.h"
#include "game/skills/strike/Skill_Thunder.h"
#include "game/skills/strike/Skill_Water_ic.h"
#include "game/skills/strike/Skill_water.h"

namespace content {

using namespace engine;
namespace names = skill_names;

namespace {

constexpr int kSkillOrder = 42; // just over the basic shots

/// One skill template under construction: a gravity-free sensor body on the hero's shot layer that
/// meets only enemies, and a sprite child free to scale and turn.
class Blueprint {
  public:
    // The picture is taken as child 0, so the sprite child must be the first one BuildTemplate
    // makes.
    Blueprint(World& world, TextureAtlas* atlas, const char* name, const char* look)
        : m_root(
              BuildTemplate(world, atlas,
                            {.name = name,
                             .look = LookPart{.name = look, .child = "Sprite", .sortingOrder = kSkillOrder},
                             .body = kShotBody})),
          m_art(&m_root->transform.GetChild(0)->entity()) {}

    Entity* root() const { return m_root; }
    Transform& art() const { return m_art->transform; }

    // Scales only the picture; the shapes sit on the root and are sized apart from it, so a change
    // here calls for a look at the shape too.
    Blueprint& ArtScale(float x, float y) {
        art().SetLocalScale({x, y, 1});
        return *this;
    }
    Blueprint& Circle(float radius) {
        AddCircle(*m_root, kHeroShotSensor, radius);
        return *this;
    }
    // `offset` moves the box away from the root, for skills whose picture is pushed forward by the
    // same amount.
    Blueprint& Box(Vec2 size, Vec2 offset = {}) {
        AddBox(*m_root, kHeroShotSensor, size, offset);
        return *this;
    }
    Blueprint& Light(Color color, float radius) {
        AddGlow(*m_root, {.color = color, .radius = radius, .intensity = 0.9f});
        return *this;
    }
    // Unlike the other steps this returns the trail and not the builder, so it ends a chain; the
    // spear needs the pointer for its component.
    TrailRenderer* Streak(float width, Color head, float seconds = 0.2f) {
        return AddTrail(*m_root, width, head, seconds);
    }
    /// Embers or sparks thrown out each time the object appears.
    Blueprint& Burst(LookId look, Color from, Color to, int count, float speed) {
        auto* p = m_root->Add<ParticleEmitter>();
        p->burstOnActivate = true;
        p->burst.look = look;
        p->burst.count = count;
        p->burst.startColor = from;
        p->burst.endColor = to;
        // Particles leave at 40 to 100 % of the given speed: 5 gives 2 to 5.
        p->burst.speedMin = speed * 0.4f;
        p->burst.speedMax = speed;
        p->burst.lifeMin = 0.2f;
        p->burst.lifeMax = 0.45f;
        p->burst.startSize = 0.22f;
        p->burst.endSize = 0.05f;
        // Two above the skill sprites, so the particles are drawn over the object that throws
        // them.
        p->burst.order = kSkillOrder + 2;
        return *this;
    }
    /// The voice each life starts with (before the skill's own component, see ShotFx).
    Blueprint& Voice(const char* clip) {
        // The arrow and the shuriken later fetch ShotFx from the root without a null check, so
        // their voice has to be added before that.
        AddVoice(*m_root, {.clip = clip, .eachLife = true, .volume = kSkillVoiceVolume});
        return *this;
    }

  private:
    // Must stay declared before m_art, whose initialiser reads it: members are initialised in the
    // order of declaration.
    Entity* m_root;
    Entity* m_art;
};

// Call it last on a blueprint, after Voice, so that the skill's component follows the voice on the
// root. Only the lifetime and the damage are read from `def`; sizes are for the caller to apply.
template <class Strike> Strike* Arm(Blueprint& b, const StrikeDef& def, Entity* spark) {
    auto* s = b.root()->Add<Strike>();
    s->timeDestroy = def.timeDestroy;
    s->damage = def.damage;
    s->effectDestroy = spark;
    s->BulletNotRotation = true;
    return s;
}

// Holds references only, so it must not outlive the world and the looks it was made from; both
// last for the whole of BuildSkillTemplates.
struct Sparks {
    World& world;
    const attack_fx::Looks& looks;
    Entity* Make(const char* name, Color tint, Color particles, float size, int count, const char* sound) {
        SparkDef def;
        def.tint = tint;
        def.particles = particles;
        def.size = size;
        def.sparks = count;
        return attack_fx::BuildSpark(world, looks, name, def, sound);
    }
};

// These four skills go through Arm, which gives each a lifetime, a damage and a flash of its own.
void BuildStrikes(World& world, TextureAtlas* atlas, Sparks& sparks, LookId ember) {
    Blueprint thunder(world, atlas, names::kThunder, "fx_thunder_strike");
    thunder.ArtScale(kThunderStrike.spriteScale, kThunderStrike.spriteScale)
        .Circle(kThunderStrike.radius)
        .Light(Color::Hex(0xbfe0ff), 4)
        .Burst(ember, Color::Hex(0xe8f6ff), Color::Hex(0x5ab4ff, 0), 10, 5)
        .Voice("explosion");
    Arm<game::Skill_Thunder>(
        thunder, kThunderStrike,
        sparks.Make("FxThunderHit", Color::Hex(0xd8f0ff), Color::Hex(0x9fd8ff), 1.2f, 10, "hit"));

    Blueprint fire(world, atlas, names::kFire, "fx_fire_ring");
    // The picture's scale has a factor of its own here, while the hit circle takes its radius
    // straight from the tuning; changing one does not change the other.
    fire.ArtScale(kFirePatch.spriteScale * 0.55f, kFirePatch.spriteScale * 0.55f)
        .Circle(kFirePatch.radius)
        .Light(Color::Hex(0xff9040), 3)
        .Burst(ember, Color::Hex(0xffd070), Color::Hex(0xe8423f, 0), 14, 3)
        .Voice("explosion");
    // Tints the shared ring picture by a colour on this template's renderer, which leaves the look
    // itself untouched.
    fire.art().entity().Get<SpriteRenderer>()->color = Color::Hex(0xffb070);
    Arm<game::Skill_Fire>(
        fire, kFirePatch,
        sparks.Make("FxFireHit", Color::Hex(0xffc070), Color::Hex(0xf7862a), 1.0f, 8, "hit"));

    // The beam: a long blue bolt stretched out from the muzzle.
    Blueprint beam(world, atlas, names::kKameha, "proj_bolt_blue");
    // The picture is centred on its child, so moving it by half the length makes the beam start at
    // the root. The box gets the same offset and covers the same stretch, from x = 0 to the full
    // length; turning the root then swings the beam about its muzzle.
    beam.art().SetLocalPosition({kKamehaBeam.length * 0.5f, 0, 0});
    beam.ArtScale(kKamehaBeam.length / 1.1f, kKamehaBeam.width * 2.2f)
        .Box({kKamehaBeam.length, kKamehaBeam.width}, {kKamehaBeam.length * 0.5f, 0})
        .Light(Color::Hex(0x70c0ff), 5)
        .Voice("shoot");
    // The beam is sized from kKamehaBeam above, so this def serves only to carry the lifetime and
    // damage that Arm reads.
    StrikeDef beamDef{kKamehaBeam.timeDestroy, 0, 1, 0};
    Arm<game::Skill_Kameha>(
        beam, beamDef,
        sparks.Make("FxKamehaHit", Color::Hex(0xa0d8ff), Color::Hex(0xc4ecff), 1.0f, 8, "hit"));

    Blueprint slash(world, atlas, names::kSlash, "proj_slash");
    // Picture and box are pushed forward by the same reach, so the cut lands ahead of the root and
    // not around it.
    slash.art().SetLocalPosition({kSkillSlash.reach, 0, 0});
    slash.ArtScale(kSkillSlash.spriteScale, kSkillSlash.spriteScale)
        .Box(kSkillSlash.area, {kSkillSlash.reach, 0})
        .Voice("slash");
    StrikeDef slashDef{kSkillSlash.timeDestroy, 0, 1, 0};
    Arm<game::Skill_Slash>(
        slash, slashDef,
        sparks.Make("FxSkillSlashHit", Color::Hex(0xe0f0ff), Color::Hex(0xb0d0ff), 1.0f, 8, "hit"));
}

void BuildSpears(World& world, TextureAtlas* atlas, Sparks& sparks) {
    Entity* spark = sparks.Make("FxSpearHit", Color::Hex(0xf4f4fa), Color::Hex(0xc8cad9), 0.9f, 7, "hit");
    // One loop builds both spears, so a change to size, trail or lifetime reaches the plain one
    // and the combo one alike.
    const struct {
        const char* name;
        float turn;
    } kinds[] = {{names::kSpear, 0}, {names::kSpearCombo, 90}};
    for (const auto& kind : kinds) {
        Blueprint spear(world, atlas, kind.name, "proj_spear");
        spear.ArtScale(kSpear.spriteScale, kSpear.spriteScale);
        spear.art().SetLocalEulerAngles({0, 0, kind.turn});
        // Only the sprite child is turned, which leaves the root's box lying flat. The upright
        // spear therefore swaps the sides, 3.4 x 0.5 becoming 0.5 x 3.4, to match its picture.
        const bool upright = kind.turn != 0;
        spear.Box(upright ? Vec2{0.5f, 3.4f} : Vec2{3.4f, 0.5f});
        TrailRenderer* trail = spear.Streak(0.25f, Color::Hex(0xf4f4fa, 0.5f), 0.3f);
        auto* s = Arm<game::Skill_Spear>(spear, {kSpear.timeDestroy, 0, 1, 0}, spark);
        // The component gets the trail of its own root; both pointers belong to the same template.
        s->trailRenderer = trail;
    }
}

// These components are filled in by hand and not by Arm, because the values they take differ. The
// hit flash goes into ShotFx for the arrow and the shuriken, and into `effectDestroy` for the fire
// blade, the rain star and the water ball.
void BuildFlyers(World& world, TextureAtlas* atlas, Sparks& sparks, LookId ember) {
    Blueprint arrow(world, atlas, names::kLightArrow, "proj_light_arrow");
    arrow.ArtScale(kLightArrow.spriteScale, kLightArrow.spriteScale)
        .Box({0.9f, 0.4f})
        .Light(Color::Hex(0xffe080), 2)
        .Voice("shoot");
    arrow.Streak(0.2f, Color::Hex(0xffd040, 0.7f));
    auto* a = arrow.root()->Add<game::SkillArrowLight>();
    a->speed = kLightArrow.speed;
    a->timeDestroy = kLightArrow.timeDestroy;
    a->BulletNotRotation = true;
    // Relies on Voice above having put ShotFx on the root; dropping the voice would leave a null
    // pointer here.
    arrow.root()->Get<game::ShotFx>()->effect =
        sparks.Make("FxLightArrowHit", Color::Hex(0xfff1a8), Color::Hex(0xffd040), 0.8f, 7, "hit");

    Blueprint star(world, atlas, names::kShuriken, "proj_shuriken");
    star.ArtScale(kShuriken.spriteScale, kShuriken.spriteScale).Circle(kShuriken.radius).Voice("slash");
    star.Streak(0.3f, Color::Hex(0xc8cad9, 0.5f));
    // No speed or lifetime is set from here, so the component's own defaults hold.
    star.root()->Add<game::SkilShuriken>();
    star.root()->Get<game::ShotFx>()->effect =
        sparks.Make("FxShurikenHit", Color::Hex(0xe0e4f0), Color::Hex(0xffffff), 0.8f, 6, "hit");

    Blueprint blade(world, atlas, names::kFireSlash, "proj_fire_slash");
    blade.ArtScale(kFireSlashBlade.spriteScale, kFireSlashBlade.spriteScale)
        .Box({0.8f, 1.8f})
        .Light(Color::Hex(0xff8030), 2.5f)
        .Burst(ember, Color::Hex(0xffd070), Color::Hex(0xe8423f, 0), 6, 2)
        .Voice("slash");
    auto* b = blade.root()->Add<game::Skill_FireSlash>();
    b->speed = kFireSlashBlade.speed;
    b->timeDestroy = kFireSlashBlade.timeDestroy;
    b->effectDestroy =
        sparks.Make("FxFireSlashHit", Color::Hex(0xffc070), Color::Hex(0xf7862a), 1.0f, 8, "hit");

    Blueprint rain(world, atlas, names::kRain, "proj_rain_star");
    rain.ArtScale(kRainStar.spriteScale, kRainStar.spriteScale)
        .Circle(kRainStar.radius)
        .Light(Color::Hex(0x9fe8ff), 2.5f);
    rain.Streak(0.3f, Color::Hex(0x9fe8ff, 0.7f), 0.25f);
    auto* r = rain.root()->Add<game::Skill_Water_ic>();
    r->timeDestroy = kRainStar.timeDestroy;
    r->effectDestroy =
        sparks.Make("FxRainHit", Color::Hex(0xeafcff), Color::Hex(0x9fe8ff), 1.2f, 10, "explosion");

    Blueprint water(world, atlas, names::kWater, "proj_water_ball");
    water.ArtScale(kWaterBall.spriteScale, kWaterBall.spriteScale).Circle(kWaterBall.radius).Voice("shoot");
    // The water ball carries two components: Skill_water and a plain Skill, which holds the
    // lifetime and the closing flash.
    water.root()->Add<game::Skill_water>();
    auto* end = water.root()->Add<game::Skill>();
    end->timeDestroy = kWaterBall.timeDestroy;
    end->effectDestroy =
        sparks.Make("FxWaterHit", Color::Hex(0xc4ecff), Color::Hex(0x5ab4ff), 0.9f, 8, "hit");

    Blueprint skull(world, atlas, names::kSkullShot, "proj_skull");
    skull.ArtScale(kSkullShot.spriteScale, kSkullShot.spriteScale)
        .Circle(kSkullShot.radius)
        .Light(Color::Hex(0xa866e0), 2);
    skull.Streak(0.2f, Color::Hex(0x9a8ae8, 0.6f));
    // The skull gets its speed and lifetime only, with no voice and no flash.
    auto* g = skull.root()->Add<game::Skill_Ghost>();
    g->speed = kSkullShot.speed;
    g->timeDestroy = kSkullShot.timeDestroy;
}

// Fields are set by name, so their order does not matter here. Note that kSpear fills `Giao` while
// kSpearCombo fills `Spear_Combo`.
SkillTemplates Found(World& world) {
    const auto find = [&world](const char* name) { return Ref<Entity>(world.FindTemplate(name)); };
    SkillTemplates t;
    t.Thunder = find(names::kThunder);
    t.Fire = find(names::kFire);
    t.Kameha = find(names::kKameha);
    t.LightArrow = find(names::kLightArrow);
    t.Shuriken = find(names::kShuriken);
    t.Water = find(names::kWater);
    t.FireSlash = find(names::kFireSlash);
    t.Slash = find(names::kSlash);
    t.Giao = find(names::kSpear);
    t.Spear_Combo = find(names::kSpearCombo);
    t.Rain = find(names::kRain);
    t.SkullShot = find(names::kSkullShot);
    t.CloneAppear = find(names::kCloneAppear);
    return t;
}

} // namespace

SkillTemplates BuildSkillTemplates(World& world, TextureAtlas* atlas) {
    // The thunder template stands for the whole set: once it exists nothing more is built, the
    // area and orbit skills included.
    if (world.FindTemplate(names::kThunder)) return Found(world);
    const attack_fx::Looks looks = attack_fx::FindLooks(atlas);
    Sparks sparks{world, looks};
    BuildStrikes(world, atlas, sparks, looks.spark);
    BuildSpears(world, atlas, sparks);
    BuildFlyers(world, atlas, sparks, looks.spark);
    // The clone's appearance is just a large spark with 16 particles. Its pointer can be dropped
    // because Found fetches it by name.
    sparks.Make(names::kCloneAppear, Color::Hex(0x9ab8ff, 0.8f), Color::Hex(0x72a0ff), 2.2f, 16,
                "pickup_item");
    BuildAreaSkillTemplates(world, atlas);
    // Building the orbit set here, with the atlas, gives it its looks; the hand-over would
    // otherwise build it without them.
    BuildOrbitSkillTemplates(world, atlas);
    return Found(world);
}

// Works in two steps: the copies need only `t`, while all that follows needs the hero's world.
// `SkullShot` is not copied into the table here.
void ApplySkillTemplates(game::SkillManager& sk, const SkillTemplates& t, Entity* hero) {
    sk.Thunder = t.Thunder;
    sk.Fire = t.Fire;
    sk.Kameha = t.Kameha;
    sk.LightArrow = t.LightArrow;
    sk.Shuriken = t.Shuriken;
    sk.Water = t.Water;
    sk.FireSlash = t.FireSlash;
    sk.Slash = t.Slash;
    sk.Giao = t.Giao;
    sk.Spear_Combo = t.Spear_Combo;
    sk.Rain = t.Rain;
    sk.spawnef = t.CloneAppear;
    World* world = hero ? &hero->world() : nullptr;
    // Without a hero the table has the templates above and nothing else: no attack templates,
    // holders or turrets.
    if (!world) return;
    // These three come from the hero's basic attacks and are only looked up, not built, so the
    // attack templates should exist by now.
    sk.Boom = world->FindTemplate(attack_names::kBomb);
    sk.SwordIce = world->FindTemplate(attack_names::kSwordIce);
    sk.ToxicBottle = world->FindTemplate(attack_names::kToxicBottle);
    // If the hero has no such child the field keeps the value it had; unlike the orbit holders,
    // none is made.
    if (Transform* holder = hero->transform.Find("objectchill")) sk.objectchill = &holder->entity();
    // Added switched off, and only when missing, so applying the table again neither doubles the
    // component nor turns off one already in use.
    if (!hero->Get<game::Skill_Clone>()) hero->Add<game::Skill_Clone>()->SetEnabled(false);
    ApplyAreaSkillTemplates(sk, *hero);
    ApplyOrbitSkillTemplates(sk, *hero);
}

} // namespace content
