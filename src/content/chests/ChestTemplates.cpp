/*
 * Builds the templates for the healing food and the chests, each findable by name in the World.
 * BuildChestTemplates makes the food and the combo pickups first and the chest kinds last, since a
 * chest turns its loot names into template pointers while it is being built. A template that
 * already exists is kept, so a repeated call changes nothing about it.
 */
#include "content/chests/ChestTemplates.h"

#include <string>

#include "content/chests/ChestAnimations.h"
#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "content/skills/combo/ComboPickupTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/TextureAtlas.h"
#include "game/chests/Chest.h"
#include "game/items/RegenItem.h"

namespace content {

namespace {

using engine::Entity;
using engine::World;

// Chests sit above the gems and gold, below everything that moves; the shadow under them.
constexpr int kChestOrder = -90;
constexpr int kShadowOrder = -95;
constexpr int kFoodOrder = -100;

void BuildFood(World& world, engine::TextureAtlas* atlas, const FoodDef& def) {
    if (world.FindTemplate("meat")) return;
    // The radius is divided by the scale because the shape grows with the entity: 0.35 / 0.9 is
    // about 0.39, which scales back to 0.35 world units.
    Entity* t = BuildTemplate(world, atlas,
                              {.name = "meat",
                               .tag = "Item",
                               .scale = def.scale,
                               .look = LookPart{.name = "food_meat", .sortingOrder = kFoodOrder},
                               .body = kPickupBody,
                               .shape = Circle(kPickupSensor, def.radius / def.scale),
                               .voice = VoicePart{.clip = "pickup_food"}});
    auto* food = t->Add<game::RegenItem>();
    // The plain "FloatingText" is the second choice; with neither template built, t_regen stays
    // null.
    food->t_regen = world.FindTemplate("FloatingText_Gold");
    if (!food->t_regen) food->t_regen = world.FindTemplate("FloatingText");
}

// Turns weights into repeated pointers, so an even pick from the list follows them: the gold chest
// gets three bags and one pile, four entries in all.
void FillLoot(World& world, game::Chest& chest, const ChestKindDef& def) {
    for (const LootEntry& entry : def.loot) {
        // A LootList iterates over all 24 slots, and those not filled in have a null item; the
        // gold chest skips 22 of them here.
        if (!entry.item) continue;
        Entity* item = world.FindTemplate(entry.item);
        if (!item) {
            engine::log::WarnOnce(std::string("content.chestLoot.") + entry.item,
                                  std::string("chest loot template missing, left out: ") + entry.item);
            continue;
        }
        for (int i = 0; i < entry.weight; ++i)
            chest.itemInChest.push_back(item);
    }
}

} // namespace

Entity* BuildChestTemplate(World& world, engine::TextureAtlas* atlas, const ChestKindDef& def) {
    if (Entity* existing = world.FindTemplate(def.name)) return existing;
    // The body first: the clips move the first child.
    Entity* t = BuildTemplate(
        world, atlas,
        {.name = def.name,
         .tag = "Chest",
         .scale = def.scale,
         .look = LookPart{.name = "chest", .child = "Body", .sortingOrder = kChestOrder, .tint = def.tint},
         .body = kPickupBody,
         .shape = Circle(kPickupSensor, def.radius),
         .voice = VoicePart{.clip = "chest_open"}});
    Entity* shadow = world.CreateObject("Shadow", t);
    shadow->transform.SetLocalPosition({0, -0.3f, 0});
    AddSprite(*shadow, atlas,
              {.name = "shadow", .sortingOrder = kShadowOrder, .tint = engine::Color{1, 1, 1, 0.7f}});
    t->Add<engine::Animator>(MakeChestController({FindLook(atlas, "chest"), FindLook(atlas, "chest_open")}));
    auto* chest = t->Add<game::Chest>();
    chest->Have1 = def.Have1;
    chest->Have3 = def.Have3;
    chest->Have5 = def.Have5;
    FillLoot(world, *chest, def);
    FillComboPickups(world, *chest);
    return t;
}

void BuildChestTemplates(World& world, engine::TextureAtlas* atlas) {
    // "meat" must exist before the loop, or FillLoot would leave it out of the plain and boss
    // lists.
    BuildFood(world, atlas, kFood);
    BuildComboPickupTemplates(world, atlas);
    for (const ChestKindDef& def : kChestKinds)
        BuildChestTemplate(world, atlas, def);
}

} // namespace content
