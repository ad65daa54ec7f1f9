#include "content/chests/ChestTemplates.h"

#include <string>

#include "content/chests/ChestAnimations.h"
#include "content/skills/combo/ComboPickupTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Body.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/chests/Chest.h"
#include "game/items/RegenItem.h"
#include "game/meta/PlaysoundOnStart.h"

namespace content {

namespace {

using engine::Entity;
using engine::World;

// Chests sit above the gems and gold, below everything that moves; the shadow under them.
constexpr int kChestOrder = -90;
constexpr int kShadowOrder = -95;
constexpr int kFoodOrder = -100;

engine::LookId Look(const engine::TextureAtlas* atlas, const char* name) {
    return atlas ? atlas->Find(name) : engine::kNoLook;
}

// A trigger circle on "Pickup" with a gravity-free dynamic body.
void AddTriggerBody(World& world, Entity* t, float radius) {
    auto* body = t->Add<engine::Body>();
    body->gravityScale = 0;
    body->freezeRotation = true;
    body->linearDrag = 8;
    auto* circle = t->Add<engine::CircleShape>();
    circle->isSensor = true;
    circle->radius = radius;
    if (auto* physics = world.Service<engine::PhysicsWorld>()) {
        const int layer = physics->Layers().IndexOf("Pickup");
        if (layer >= 0) circle->layer = layer;
    }
}

void BuildFood(World& world, engine::TextureAtlas* atlas, const FoodDef& def) {
    if (world.FindTemplate("meat")) return;
    Entity* t = world.CreateTemplate("meat");
    t->SetTag("Item");
    t->transform.SetLocalScale({def.scale, def.scale, 1});
    auto* sprite = t->Add<engine::SpriteRenderer>();
    sprite->look = Look(atlas, "food_meat");
    sprite->sortingOrder = kFoodOrder;
    AddTriggerBody(world, t, def.radius / def.scale);
    t->Add<game::PlaysoundOnStart>()->_audioClip = "pickup_food";
    auto* food = t->Add<game::RegenItem>();
    food->t_regen = world.FindTemplate("FloatingText_Gold");
    if (!food->t_regen) food->t_regen = world.FindTemplate("FloatingText");
}

void FillLoot(World& world, game::Chest& chest, const ChestKindDef& def) {
    for (const LootEntry& entry : def.loot) {
        if (!entry.item) continue;
        Entity* item = world.FindTemplate(entry.item);
        if (!item) {
            engine::log::WarnOnce(std::string("content.chestLoot.") + entry.item,
                                  std::string("chest loot template missing, left out: ") + entry.item);
            continue;
        }
        for (int i = 0; i < entry.weight; ++i) chest.itemInChest.push_back(item);
    }
}

} // namespace

Entity* BuildChestTemplate(World& world, engine::TextureAtlas* atlas, const ChestKindDef& def) {
    if (Entity* existing = world.FindTemplate(def.name)) return existing;
    Entity* t = world.CreateTemplate(def.name);
    t->SetTag("Chest");
    t->transform.SetLocalScale({def.scale, def.scale, 1});

    // The body first: the clips move the first child.
    Entity* body = world.CreateObject("Body", t);
    auto* sprite = body->Add<engine::SpriteRenderer>();
    sprite->look = Look(atlas, "chest");
    sprite->color = def.tint;
    sprite->sortingOrder = kChestOrder;
    Entity* shadow = world.CreateObject("Shadow", t);
    shadow->transform.SetLocalPosition({0, -0.3f, 0});
    auto* shade = shadow->Add<engine::SpriteRenderer>();
    shade->look = Look(atlas, "shadow");
    shade->color = engine::Color{1, 1, 1, 0.7f};
    shade->sortingOrder = kShadowOrder;

    AddTriggerBody(world, t, def.radius);
    t->Add<game::PlaysoundOnStart>()->_audioClip = "chest_open";
    t->Add<engine::Animator>(
        MakeChestController({Look(atlas, "chest"), Look(atlas, "chest_open")}));
    auto* chest = t->Add<game::Chest>();
    chest->Have1 = def.Have1;
    chest->Have3 = def.Have3;
    chest->Have5 = def.Have5;
    FillLoot(world, *chest, def);
    FillComboPickups(world, *chest);
    return t;
}

void BuildChestTemplates(World& world, engine::TextureAtlas* atlas) {
    BuildFood(world, atlas, kFood);
    BuildComboPickupTemplates(world, atlas);
    for (const ChestKindDef& def : kChestKinds) BuildChestTemplate(world, atlas, def);
}

} // namespace content
