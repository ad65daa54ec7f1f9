#pragma once
// Gem and gold pickup templates: "expDrop", "expDropMedium", "expDropBig" (tag "EXP"), "Coin",
// "Item_Gold", "Item_GoldBag", "Item_exp", and the yellow number "FloatingText_Gold". Each is a
// trigger circle on layer "Pickup" with a dynamic, gravity-free body (so wall contacts report).
//
// Build these before the enemy templates: enemies look the gems up by name and make placeholders
// only for missing ones. Needs nothing built before it.
#include "content/pickups/PickupTuning.h"

namespace engine {
class World;
class TextureAtlas;
} // namespace engine

namespace content {

/// `atlas` may be null (tests): the sprites then have no look.
void BuildPickupTemplates(engine::World& world, engine::TextureAtlas* atlas, const GemDef& gems = kGems,
                          const GoldDef& gold = kGold);

} // namespace content
