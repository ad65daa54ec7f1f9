#pragma once
// The skill objects that stay out after their cast (electric balls and their combo shot, soul
// swords, bubble turrets and bubbles, the chain bolt), each with its own look, light, hit flash and
// voice, and their hand-over to the hero's skill table.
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

namespace orbit_names {
inline constexpr const char* kEBall = "SkillElectricBall";
inline constexpr const char* kEBallShot = "SkillElectricBallShot";
inline constexpr const char* kGhostSword = "SkillGhostSword";
inline constexpr const char* kBubbleTurret = "SkillBubbleTurret";
inline constexpr const char* kBubbleShot = "SkillBubbleShot";
inline constexpr const char* kStatikk = "SkillStatikk";
} // namespace orbit_names

struct OrbitSkillTemplates {
    engine::Ref<engine::Entity> EBall, EBallShot, GhostSword, BubbleTurret, BubbleShot, Statikk;
};

/// Builds the templates once (a later call finds them). `atlas` may be null (headless tests).
OrbitSkillTemplates BuildOrbitSkillTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Puts the templates (built first if needed, without looks) in the table, finds the hero's holders
/// "slot_eball", "slot_sword" and "bubbleSlot" (making any that is missing) and puts five switched
/// off turrets under the last.
void ApplyOrbitSkillTemplates(game::SkillManager& sk, engine::Entity& hero);

} // namespace content
