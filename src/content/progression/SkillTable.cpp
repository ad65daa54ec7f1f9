/*
 * Copies the table into the hero's skill manager; each folder's function takes its own base part
 * of `def`, and the values of no skill follow.
 */
#include "content/progression/SkillTable.h"

#include "game/skills/SkillManager.h"

namespace content {

void ApplySkillTable(game::SkillManager& sk, const SkillTableDef& def) {
    ApplyStrikeSkillTable(sk, def);
    ApplyAreaSkillTable(sk, def);
    ApplyOrbitSkillTable(sk, def);
    ApplyCloneSkillTable(sk, def);
    sk.rangeMagnet = def.rangeMagnet;
    sk.damageQueen = def.damageQueen;
    sk.HealthRegen = def.HealthRegen;
}

} // namespace content
