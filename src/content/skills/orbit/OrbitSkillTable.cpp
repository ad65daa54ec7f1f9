#include "content/skills/orbit/OrbitSkillTable.h"

#include "game/skills/SkillManager.h"

namespace content {

void ApplyOrbitSkillTable(game::SkillManager& sk, const OrbitSkillTableDef& def) {
    // Each field has the same name on both sides; listing them keeps the table and the component in step.
    // clang-format off
#define F(name) sk.name = def.name;
    F(activeSkill_GhostSword) F(damage_GhostSword) F(timeSkill_GhostSword) F(startTime_GhostSword) F(countSword)
    F(activeSkill_EBall) F(damage_EBall) F(timeSkill_EBall) F(startTime_EBall) F(cd_EBall) F(countEBall) F(speedEball)
    F(DamageCircle) F(cd_Circle) F(cd_Start_Circle) F(bubble_atk_speed) F(count_Circle)
    F(damage_Statikk) F(cd_Statikk) F(cd_Start_Statikk) F(countTargetStatikk)
#undef F
    // clang-format on
}

} // namespace content
