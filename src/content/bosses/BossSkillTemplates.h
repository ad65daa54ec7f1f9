#pragma once
// The bosses' skill objects ("BossSkill_Scythe", "BossSkill_Slash", "BossSkill_Roots",
// "BossSkill_Warning", "BossSkill_GhostSword", "BossSkill_Summon") and the behaviours that the boss
// templates carry (BossSkillTables.cpp says which).
//
// Order: after the boss templates are built (BuildBossTemplates calls AttachBossSkills itself).
namespace engine {
class World;
class TextureAtlas;
} // namespace engine

namespace content {

/// Builds the skill object templates once; a name already in the library is left alone.
void BuildBossSkillTemplates(engine::World& world, const engine::TextureAtlas* atlas);
/// Builds the skill objects if needed, then gives every listed boss template its behaviours and
/// skill clips. A boss that already has them is left alone.
void AttachBossSkills(engine::World& world, const engine::TextureAtlas* atlas);

} // namespace content
