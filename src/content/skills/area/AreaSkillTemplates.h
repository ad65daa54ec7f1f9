#pragma once
// The lingering skill objects (fire shield ring, Molotov bottles and rings, tornadoes, ice fields,
// wisps), each with its own look, light, particles, hit flash and voice, and their hand-over to the
// hero's skill table.
#include "engine/core/Handle.h"

namespace engine {
class Entity;
class TextureAtlas;
class World;
} // namespace engine

namespace game {
class SkillManager;
}

namespace content {

namespace area_skill_names {
inline constexpr const char* kFireShield = "SkillFireShield";
inline constexpr const char* kMolotov = "SkillMolotov";
inline constexpr const char* kMolotovCombo = "SkillMolotovCombo";
inline constexpr const char* kFireRing = "SkillRingOfFire";
inline constexpr const char* kFireRingCombo = "SkillRingOfFireCombo";
inline constexpr const char* kTornado = "SkillTornado";
inline constexpr const char* kTornadoCombo = "SkillTornadoCombo";
inline constexpr const char* kIce = "SkillIceField";
inline constexpr const char* kWisp = "SkillWisp";
} // namespace area_skill_names

/// Builds the templates once (a later call finds them); the ice fields' strikes use the Thunder
/// strike template when it is built already. `atlas` may be null (headless tests).
void BuildAreaSkillTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Puts the templates in the table and gives the hero its (switched off) "FireShield" ring child.
void ApplyAreaSkillTemplates(game::SkillManager& sk, engine::Entity& hero);

} // namespace content
