#pragma once
// The companions: the ghost and the fairy queen riding on the hero, the experience collector and the
// purchasable companion standing in the run's world, the archangel, and the pets' shots.
#include "engine/core/Handle.h"

namespace engine {
class Entity;
class TextureAtlas;
class World;
} // namespace engine

namespace game {
class Pet_ghost;
}

namespace content {

namespace pet_names {
inline constexpr const char* kBuddyShot = "PetBuddyShot";
inline constexpr const char* kFairyShot = "PetFairyShot";
inline constexpr const char* kCollector = "Pet_Garbage";
inline constexpr const char* kBuddy = "Pet_Purchase";
inline constexpr const char* kArchangel = "Skill_Archangel";
} // namespace pet_names

struct PetTemplates {
    engine::Ref<engine::Entity> BuddyShot, FairyShot, Collector, Buddy, Archangel;
};

/// Builds the templates once (a later call finds them). `atlas` may be null (headless tests). The
/// archangel throws the skill templates' fire slash: build those first for it to attack.
PetTemplates BuildPetTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Turns the hero's "Skull" child into the ghost companion and adds a "Queen" child carrying the
/// fairy queen, both hidden until their skill shows them; puts them in the hero's skill table. Call
/// after the hero's skill templates are in place (the ghost fires the skull shot). Returns the ghost.
game::Pet_ghost* AttachHeroCompanions(engine::World& world, engine::TextureAtlas* atlas,
                                      engine::Entity* hero);

/// The run's pets in the world: the collector near the hero's start, and the purchasable companion,
/// which turns up a while into the run (its price follows the gold of that moment).
void PlaceRunPets(engine::World& world, engine::TextureAtlas* atlas, engine::Entity* hero);

} // namespace content
