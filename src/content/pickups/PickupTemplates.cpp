/*
 * Builds the templates for experience gems, gold and the bar filler. Pickup makes the common part
 * (look, body, sensor circle and sound), and its callers add the game component that says what
 * collecting it gives, with most amounts taken from the two tuning structs. The floating gold
 * label is built before the two gold piles, because both are handed that same template.
 */
#include "content/pickups/PickupTemplates.h"

#include <string>

#include "content/kit/TemplateBuilder.h"
#include "content/kit/TemplateParts.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TextureAtlas.h"
#include "game/hud/FloatingText.h"
#include "game/pickups/Coin.h"
#include "game/pickups/ExpDrop.h"
#include "game/pickups/Item_Gold.h"
#include "game/pickups/Item_exp.h"

namespace content {

namespace {

using engine::Entity;
using engine::World;

// Pickups lie under everything that moves.
constexpr int kPickupOrder = -100;

// The radius is meant in world units, so it is divided by the scale that will enlarge it again: at
// scale 1.2 the circle is r / 1.2 and ends up as r. The scale must not be zero.
Entity* Pickup(World& world, engine::TextureAtlas* atlas, const std::string& name, const char* look,
               float radius, float scale, const char* clip) {
    return BuildTemplate(world, atlas,
                         {.name = name.c_str(),
                          .scale = scale,
                          .look = LookPart{.name = look, .sortingOrder = kPickupOrder},
                          .body = kPickupBody,
                          .shape = Circle(kPickupSensor, radius / scale),
                          .voice = VoicePart{.clip = clip}});
}

// Small, medium, big.
constexpr const char* kGemLooks[] = {"gem_blue", "gem_green", "gem_red"};

// The exp value belongs to this gem alone, while the looks for folded experience use the medium
// and big values of the shared def, so the three gems switch looks at the same amounts.
void Gem(World& world, engine::TextureAtlas* atlas, const char* name, const char* look, int32_t exp,
         float scale, const GemDef& def) {
    Entity* t = Pickup(world, atlas, name, look, def.radius, scale, "pickup_exp");
    t->SetTag("EXP");
    auto* gem = t->Add<game::ExpDrop>();
    gem->expGive = exp;
    // A gem carrying folded experience shows the bigger gem its experience matches.
    gem->foldedLooks = {
        {{def.medium, FindLook(atlas, kGemLooks[1])}, {def.big, FindLook(atlas, kGemLooks[2])}}};
}

Entity* GoldLabel(World& world, const GoldDef& def) {
    Entity* t = world.CreateTemplate("FloatingText_Gold");
    auto* mesh = t->Add<engine::TextMesh>();
    mesh->characterSize = 0.55f;
    mesh->outline = 2;
    auto* label = t->Add<game::FloatingText>();
    label->timeDestroy = def.labelSeconds;
    label->text = mesh;
    return t;
}

// Only the bounds are stored here; keep lo no greater than hi. The label is shared with the other
// pile, not owned.
void GoldPile(World& world, engine::TextureAtlas* atlas, const char* name, const char* look, int32_t lo,
              int32_t hi, Entity* label, const GoldDef& def) {
    Entity* t = Pickup(world, atlas, name, look, def.radius, 1, "pickup_gold");
    t->SetTag("Item");
    auto* gold = t->Add<game::Item_Gold>();
    gold->goldMin = lo;
    gold->goldMax = hi;
    gold->t_gold = label;
}

} // namespace

void BuildPickupTemplates(World& world, engine::TextureAtlas* atlas, const GemDef& gems,
                          const GoldDef& gold) {
    Gem(world, atlas, "expDrop", kGemLooks[0], gems.small, 1.0f, gems);
    Gem(world, atlas, "expDropMedium", kGemLooks[1], gems.medium, 1.1f, gems);
    Gem(world, atlas, "expDropBig", kGemLooks[2], gems.big, 1.2f, gems);

    Entity* coin = Pickup(world, atlas, "Coin", "coin", gold.radius, 1, "pickup_gold");
    // A coin gives one fixed amount, so unlike the piles it has no range, and it gets no label.
    coin->Add<game::Coin>()->GoldTake = gold.coin;

    Entity* label = GoldLabel(world, gold);
    GoldPile(world, atlas, "Item_Gold", "gold_pile", gold.pileMin, gold.pileMax, label, gold);
    GoldPile(world, atlas, "Item_GoldBag", "item_gold_bag", gold.bagMin, gold.bagMax, label, gold);

    // The bar filler: a big bright gem, so it reads as "more experience".
    Entity* filler = Pickup(world, atlas, "Item_exp", "gem_green", gems.radius * 1.5f, 1.8f, "pickup_item");
    filler->Get<engine::SpriteRenderer>()->color = engine::Color::Hex(0xFFF3A0);
    filler->SetTag("Item");
    filler->Add<game::Item_exp>();
}

} // namespace content
