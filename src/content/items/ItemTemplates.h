#pragma once
// The item templates of ItemTuning (tag "Item"): a trigger circle on layer "Pickup" that starts
// disabled (Item_ActiveCollider arms it), a "Body" child with the sprite, the item's animator,
// sound player and effect; stat items also carry GetItem with their inventory icon
// ("Item_Icon", a UI image). Build before the chest templates, whose loot lists name them.
namespace engine {
class World;
class TextureAtlas;
class Entity;
} // namespace engine

namespace content {

/// `atlas` may be null (tests). Templates already built are kept.
void BuildItemTemplates(engine::World& world, engine::TextureAtlas* atlas);

} // namespace content
