#pragma once
// The chest templates "chest", "chest_Gold" and "chestBoss" (tag "Chest") with their loot lists,
// and the healing food "meat" (tag "Item"). Each is a trigger circle on layer "Pickup" with a
// dynamic, gravity-free body, so hero and wall contacts report.
//
// Order: after BuildPickupTemplates (the loot lists name "Item_Gold", "Item_GoldBag", "Item_exp";
// the food's "+N" uses "FloatingText_Gold") and before BuildEnemyTemplates, which looks these up by
// name and makes placeholders only for missing ones. A loot entry whose template is missing is left
// out with a warning. The combo pickups (BuildComboPickupTemplates) are built here too and fill
// every chest's combo fields.
#include "content/chests/ChestTuning.h"

namespace engine {
class World;
class TextureAtlas;
class Entity;
} // namespace engine

namespace content {

/// `atlas` may be null (tests): the sprites then have no look. Templates already built are kept.
void BuildChestTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// One chest kind on its own (tests build odd kinds with it).
engine::Entity* BuildChestTemplate(engine::World& world, engine::TextureAtlas* atlas,
                                   const ChestKindDef& def);

} // namespace content
