#pragma once
// The shadow clone's part of the hero template's skill table (content/progression/SkillTable.h): timers,
// restart values, counts, damages and ranges, named as the skill table's fields.
#include <cstdint>

#include "engine/core/Math.h"

namespace game {
class SkillManager;
}

namespace content {

struct CloneSkillTableDef {
    // Clone: one half-strength clone for 4 s every 12 s.
    float DamageClone = 0.5f, cd_Clone = 2, cd_Start_Clone = 12;
    int32_t count_Clone = 1;
    float cone_timelive = 4;
    engine::Color skin_clone{0.45f, 0.6f, 1.0f, 0.65f};
};

/// Writes these values into `sk`.
void ApplyCloneSkillTable(game::SkillManager& sk, const CloneSkillTableDef& def);

} // namespace content
