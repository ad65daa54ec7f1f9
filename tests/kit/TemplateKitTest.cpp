// The template kit: its defaults, and that a definition builds exactly the parts it names, in the
// documented order, on the layers it names.
#include <gtest/gtest.h>

#include <typeinfo>
#include <vector>

#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "engine/physics/BoxShape.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/physics/CircleShape.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/hero/attacks/ShotFx.h"
#include "game/meta/PlaysoundOnStart.h"
#include "support/HeadlessWorld.h"

namespace {

using namespace engine;
using content::BodyPart;
using content::LookPart;
using content::ShapePart;
using content::TemplateDef;

// Builds templates from small definitions in a headless world and inspects the entities that
// result: component order, layers, masks, looks and voices. BuildTemplate takes a whole
// definition, while the Add functions attach a single part to an entity the test made itself. The
// fixture registers one look, "dot", which the definitions refer to by name. The tests outside the
// fixture cover the bare defaults and what happens in a world with no physics.
class TemplateKit : public test_support::HeadlessWorld {
  protected:
    TemplateKit() {
        LookDef dot;
        dot.name = "dot";
        dot.width = dot.height = 2;
        atlas.Register(dot);
    }
    // This body runs before the atlas member and the base class's world are destroyed, so no
    // sprite outlives the atlas its look came from.
    ~TemplateKit() override { world.DestroyAllObjects(); }

    // Layers are compared by name lookup, so renumbering them does not break the tests.
    int Layer(const char* name) const { return phys.Layers().IndexOf(name); }

    TextureAtlas atlas;
};

// Accepts derived classes too and gives false for null, unlike the exact typeid comparison used
// for the component lists.
template <class T> bool Is(const Component* c) {
    return dynamic_cast<const T*>(c) != nullptr;
}

TEST(TemplateKitDefaults, AreTheFloatingWorldsAndTheEnginesOwn) {
    const BodyPart body;
    EXPECT_EQ(body.type, BodyType::Dynamic);
    // Compared with a freshly made engine object rather than a number: if the engine's default
    // changes, the kit's must follow.
    EXPECT_FLOAT_EQ(body.mass, Body{}.mass);
    // These are stated outright instead: unless a definition says otherwise, a body does not fall,
    // turn or lose speed to drag.
    EXPECT_FLOAT_EQ(body.gravityScale, 0);
    EXPECT_TRUE(body.freezeRotation);
    EXPECT_FLOAT_EQ(body.linearDrag, 0);

    const ShapePart shape;
    EXPECT_EQ(shape.kind, content::ShapeKind::Circle);
    EXPECT_TRUE(shape.isSensor);
    EXPECT_TRUE(shape.enabled);
    EXPECT_FLOAT_EQ(shape.radius, CircleShape{}.radius);
    EXPECT_EQ(shape.layer, nullptr);
    EXPECT_EQ(shape.meets, nullptr);

    const content::LightPart light;
    EXPECT_FLOAT_EQ(light.radius, Light2D{}.radius);
    EXPECT_FLOAT_EQ(light.intensity, Light2D{}.intensity);

    const content::VoicePart voice;
    EXPECT_FLOAT_EQ(voice.volume, game::ShotFx{}.volume);
    EXPECT_FALSE(voice.eachLife);

    const TemplateDef def;
    EXPECT_FLOAT_EQ(def.scale, 1);
    // Every part is optional; one that was present by default would make this true.
    EXPECT_FALSE(def.look || def.body || def.shape || def.light || def.voice);
}

TEST_F(TemplateKit, ADefinitionBuildsItsPartsInTheDocumentedOrder) {
    const struct {
        const char* what;
        TemplateDef def;
        // Holds addresses because type_info objects cannot be copied into a vector.
        std::vector<const std::type_info*> components; // on the root, in order
        const char* child;                             // the sprite's child, if any
    } cases[] = {
        {"a pickup: sprite on the root first",
         {.name = "a",
          .tag = "Item",
          .scale = 2,
          .look = LookPart{.name = "dot", .sortingOrder = -100},
          .body = content::kPickupBody,
          .shape = content::Circle(content::kPickupSensor, 0.3f),
          .voice = content::VoicePart{.clip = "pickup_exp"}},
         {&typeid(SpriteRenderer), &typeid(Body), &typeid(CircleShape), &typeid(game::PlaysoundOnStart)},
         nullptr},
        {"a shot: sprite on a child, voice through its effects",
         {.name = "b",
          .look = LookPart{.name = "dot", .child = "Sprite", .scale = {2, 3}},
          .body = content::kShotBody,
          .shape = content::Box(content::kHeroShotSensor, {1, 2}),
          .light = content::LightPart{.radius = 2},
          .voice = content::VoicePart{.clip = "shoot", .eachLife = true}},
         {&typeid(Body), &typeid(BoxShape), &typeid(Light2D), &typeid(game::ShotFx),
          &typeid(game::PlaysoundOnStart)},
         "Sprite"},
        {"nothing but a name", {.name = "c"}, {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* t = content::BuildTemplate(world, &atlas, c.def);
        // The template must be registered under its definition's name, and be the same entity that
        // was returned.
        ASSERT_EQ(t, world.FindTemplate(c.def.name));
        // Rules out extra components and keeps the indexing below in range.
        ASSERT_EQ(t->Components().size(), c.components.size());
        for (size_t i = 0; i < c.components.size(); ++i)
            EXPECT_EQ(typeid(*t->Components()[i]), *c.components[i]) << "component " << i;
        // A definition without a tag yields the tag "Untagged", not an empty one.
        EXPECT_EQ(t->Tag(), c.def.tag ? c.def.tag : "Untagged");
        EXPECT_FLOAT_EQ(t->transform.LocalScale().x, c.def.scale);
        if (c.child) {
            ASSERT_EQ(t->transform.ChildCount(), 1);
            Entity& art = t->transform.GetChild(0)->entity();
            EXPECT_EQ(art.name, c.child);
            // The look's scale goes on the child's own transform, here 2 by 3, while the root
            // keeps the definition's scale of 1.
            EXPECT_FLOAT_EQ(art.transform.LocalScale().x, c.def.look->scale.x);
            EXPECT_FLOAT_EQ(art.transform.LocalScale().y, c.def.look->scale.y);
            ASSERT_NE(art.Get<SpriteRenderer>(), nullptr);
            EXPECT_EQ(art.Get<SpriteRenderer>()->look, atlas.Find("dot"));
        } else {
            EXPECT_EQ(t->transform.ChildCount(), 0);
        }
    }
}

TEST_F(TemplateKit, PartsCarryTheirValues) {
    // Many values here differ from the kit's defaults, such as a kinematic body free to turn, so a
    // field that was not copied shows up.
    Entity* t = content::BuildTemplate(
        world, &atlas,
        {.name = "shot",
         .look = LookPart{.name = "dot", .sortingOrder = 42, .tint = Color{1, 0, 0, 1}, .flipX = true},
         .body =
             BodyPart{.type = BodyType::Kinematic, .mass = 0.1f, .linearDrag = 8, .freezeRotation = false},
         .shape = content::Circle(content::kHeroShotSensor, 0.4f),
         .light = content::LightPart{
             .color = Color{0, 0, 1, 1}, .radius = 2, .intensity = 0.85f, .enabled = false}});
    auto* sprite = t->Get<SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->look, atlas.Find("dot"));
    EXPECT_EQ(sprite->sortingOrder, 42);
    // The tint is pure red; an untinted white sprite would have 1 here.
    EXPECT_EQ(sprite->color.g, 0);
    EXPECT_TRUE(sprite->flipX);
    auto* body = t->Get<Body>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->bodyType, BodyType::Kinematic);
    EXPECT_FLOAT_EQ(body->mass, 0.1f);
    EXPECT_FLOAT_EQ(body->linearDrag, 8);
    // Not named in the definition above, so it must still hold the kit's default.
    EXPECT_FLOAT_EQ(body->gravityScale, 0);
    EXPECT_FALSE(body->freezeRotation);
    auto* circle = t->Get<CircleShape>();
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->radius, 0.4f);
    EXPECT_TRUE(circle->isSensor);
    EXPECT_EQ(circle->layer, Layer("HeroProjectile"));
    // A hero's shot meets the enemy layer and nothing else.
    EXPECT_EQ(circle->mask, phys.Layers().MaskOf({"Enemy"}));
    auto* light = t->Get<Light2D>();
    ASSERT_NE(light, nullptr);
    EXPECT_FLOAT_EQ(light->radius, 2);
    EXPECT_FLOAT_EQ(light->intensity, 0.85f);
    EXPECT_EQ(light->color.b, 1);
    // A light defined as off is still added; it is only disabled.
    EXPECT_FALSE(light->Enabled());
}

TEST_F(TemplateKit, ShapesTakeTheirKindLayerAndSwitch) {
    Entity* go = world.CreateTemplate("shapes");
    const ShapePart solid{.offset = {1, 0}, .isSensor = false, .layer = "Enemy", .enabled = false};
    auto* box = content::AddBox(*go, content::kEnemyShotSensor, {2, 1}, {0.5f, 0});
    auto* capsule = content::AddCapsule(*go, solid, {1, 3}, CapsuleDirection2D::Horizontal);
    // Neither name exists. The shape is still made, as a circle because no kind is given, and it
    // falls back to layer 0 and a mask that meets everything.
    Shape* unknown = content::AddShape(*go, {.layer = "NoSuchLayer", .meets = "NoSuchLayer"});

    EXPECT_EQ(box->size.x, 2);
    EXPECT_EQ(box->offset.x, 0.5f);
    EXPECT_TRUE(box->isSensor);
    EXPECT_EQ(box->layer, Layer("EnemyProjectile"));
    EXPECT_EQ(box->mask, PhysicsLayers::kAll);

    EXPECT_EQ(capsule->size.y, 3);
    EXPECT_EQ(capsule->direction, CapsuleDirection2D::Horizontal);
    EXPECT_FALSE(capsule->isSensor);
    EXPECT_FALSE(capsule->Enabled());
    // The capsule's offset comes from the part, as no offset is passed to the call; the box gets
    // its 0.5 as an argument.
    EXPECT_EQ(capsule->offset.x, 1);
    EXPECT_EQ(capsule->layer, Layer("Enemy"));

    ASSERT_NE(dynamic_cast<CircleShape*>(unknown), nullptr);
    EXPECT_EQ(unknown->layer, 0);
    EXPECT_EQ(unknown->mask, PhysicsLayers::kAll);
}

// Shot effects are added when the voice sounds on each life or has a hit flash; either one is
// enough. Otherwise the entity gets just the sound player.
TEST_F(TemplateKit, VoicesSpeakThroughShotEffectsOnlyWhenAsked) {
    Entity* flash = world.CreateTemplate("flash");
    const struct {
        const char* what;
        content::VoicePart voice;
        bool shotFx;
    } cases[] = {
        {"a plain player", {.clip = "chest_open"}, false},
        {"a silent player", {}, false},
        {"each life", {.clip = "shoot", .eachLife = true, .volume = 0.2f}, true},
        {"a hit flash", {.clip = "hit", .hitFlash = flash}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Entity* go = world.CreateTemplate(c.what);
        game::PlaysoundOnStart* voice = content::AddVoice(*go, c.voice);
        ASSERT_NE(voice, nullptr);
        // A voice without a clip still gets its player, holding an empty name.
        EXPECT_EQ(voice->_audioClip, c.voice.clip ? c.voice.clip : "");
        auto* fx = go->Get<game::ShotFx>();
        ASSERT_EQ(fx != nullptr, c.shotFx);
        if (!fx) continue;
        EXPECT_TRUE(Is<game::ShotFx>(go->Components().front())) << "the effects come before the voice";
        EXPECT_EQ(fx->voice.Get(), voice);
        // Null in the "each life" case, which names no flash: the effects component is there for
        // the sound alone.
        EXPECT_EQ(fx->effect.Get(), c.voice.hitFlash);
        EXPECT_FLOAT_EQ(fx->volume, c.voice.volume);
    }
}

TEST(TemplateKitWithoutPhysics, LooksAndLayersFallBack) {
    World world;
    EXPECT_EQ(content::LayerIndex(world, "Enemy"), 0);
    EXPECT_EQ(content::FindLook(nullptr, "dot"), kNoLook);
    EXPECT_EQ(content::FindLookQuietly(nullptr, "dot"), kNoLook);
    // An atlas that lacks the look must give the same answer as no atlas at all.
    TextureAtlas atlas;
    EXPECT_EQ(content::FindLookQuietly(&atlas, "missing"), kNoLook);
    Entity* go = world.CreateTemplate("bare");
    Shape* shape = content::AddShape(*go, content::kHeroShotSensor);
    EXPECT_EQ(shape->layer, 0);
    // The same part is limited to enemies when physics is present. Without layers to look up, the
    // mask widens to everything.
    EXPECT_EQ(shape->mask, PhysicsLayers::kAll);
    SpriteRenderer* art = content::AddSprite(*go, nullptr, {.name = "dot", .child = "Sprite"});
    ASSERT_NE(art, nullptr) << "a sprite without an atlas still stands: clips and rules look for it";
    EXPECT_EQ(art->look, kNoLook);
    // The returned sprite sits on the named child, not on the entity passed in.
    EXPECT_EQ(go->transform.Find("Sprite"), &art->transform());
    // No fixture cleans up here. The atlas was declared after the world and is destroyed before
    // it, so the objects are removed while both still exist.
    world.DestroyAllObjects();
}

} // namespace
