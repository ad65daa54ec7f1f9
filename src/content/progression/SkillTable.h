#pragma once
// The hero template's skill table: every starting timer (the first cast comes once it has run down
// after learning), restart value, count, damage, range and window threshold. Added damages go on top
// of the hero's baseDamage (20-30 at the start, +5 a level). Counts used as divisors stay >= 1.
#include "content/skills/area/AreaSkillTable.h"
#include "content/skills/clone/CloneSkillTable.h"
#include "content/skills/orbit/OrbitSkillTable.h"
#include "content/skills/strike/StrikeSkillTable.h"

namespace game {
class SkillManager;
}

namespace content {

// Each skill folder keeps its own skills' part; what belongs to no skill stays here.
struct SkillTableDef : StrikeSkillTableDef, AreaSkillTableDef, OrbitSkillTableDef, CloneSkillTableDef {
    // Magnet: the component's own radius; the first frame sets it from the power-up or touch play.
    float rangeMagnet = 1;
    // The fairy queen pet's added damage.
    float damageQueen = 5;
    bool HealthRegen = true;
};

inline constexpr SkillTableDef kSkillTable{};

/// Writes the table's values (numbers and flags; no templates or scene objects) into `sk`.
/// Every learnt flag stays off: the cards learn the skills.
void ApplySkillTable(game::SkillManager& sk, const SkillTableDef& def = kSkillTable);

} // namespace content
