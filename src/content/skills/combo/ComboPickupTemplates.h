#pragma once
// The eight combo pickup templates ("combo_Molotov" … "combo_Spear", tag "Item"), each a trigger
// circle on layer "Pickup" with a gravity-free dynamic body, its own look, the pickup sound
// "pickup_combo" and ComboPickupTaken, which removes it once the hero has it. Like every item the
// collider starts off and Item_ActiveCollider arms it 0.2 s after it lands (and rescues it from
// walls); the Molotov's grant is the item Item_007. Their combo rises
// over the hero in "FloatingText_Gold" (or "FloatingText") when one is built before.
namespace engine {
class World;
class TextureAtlas;
} // namespace engine

namespace game {
class Chest;
}

namespace content {

/// `atlas` may be null (tests): the sprites then have no look. Templates already built are kept.
void BuildComboPickupTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Points the chest's eight combo fields at the pickups built above; a missing one stays empty and
/// is never offered.
void FillComboPickups(engine::World& world, game::Chest& chest);

} // namespace content
