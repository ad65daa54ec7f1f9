#pragma once
// The skill objects that hit by contact (strikes, beams, slashes, flying and falling objects), each
// with its own look, light, hit flash and voice, and the hand-over of them to the hero's skill table.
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

namespace skill_names {
inline constexpr const char* kThunder = "SkillThunder";
inline constexpr const char* kFire = "SkillFire";
inline constexpr const char* kKameha = "SkillKameha";
inline constexpr const char* kLightArrow = "SkillLightArrow";
inline constexpr const char* kShuriken = "SkillShuriken";
inline constexpr const char* kWater = "SkillWater";
inline constexpr const char* kFireSlash = "SkillFireSlash";
inline constexpr const char* kSlash = "SkillSlash";
inline constexpr const char* kSpear = "SkillSpear";
inline constexpr const char* kSpearCombo = "SkillSpearCombo";
inline constexpr const char* kRain = "SkillRainStar";
inline constexpr const char* kSkullShot = "SkillSkullShot";
inline constexpr const char* kCloneAppear = "FxCloneAppear";
} // namespace skill_names

struct SkillTemplates {
    engine::Ref<engine::Entity> Thunder, Fire, Kameha, LightArrow, Shuriken, Water, FireSlash, Slash, Giao,
        Spear_Combo, Rain, SkullShot, CloneAppear;
};

/// Builds the templates once (a later call finds them). `atlas` may be null (headless tests): looks
/// stay empty. Colliders take their layers from the world's PhysicsWorld service when there is one.
SkillTemplates BuildSkillTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Puts the templates in the table's template fields, with the bomb, ice sword and toxic bottle
/// shared with the basic attacks, and the hero's slash holder. Adds the hero's (switched off)
/// clone follower, which only its shadow clones switch on.
void ApplySkillTemplates(game::SkillManager& sk, const SkillTemplates& templates, engine::Entity* hero);

} // namespace content
