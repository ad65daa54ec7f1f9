#include "content/skills/area/AreaSkillTable.h"

#include "game/skills/SkillManager.h"

namespace content {

void ApplyAreaSkillTable(game::SkillManager& sk, const AreaSkillTableDef& def) {
    // Each field has the same name on both sides; listing them keeps the table and the component in step.
    // clang-format off
#define F(name) sk.name = def.name;
    F(timeSkillTornado) F(startTimeSkillTornado) F(damageTornado) F(slowSpeedTornado) F(timeSlowTornado) F(countTornado)
    F(damageFireShield) F(timeFireShield) F(startTimeFireShield) F(cdFireShield)
    F(cd_Wisp) F(cdStart_Wisp) F(damage_Wisp) F(countWisp)
    F(cd_Ice) F(cd_Start_Ice) F(count_Ice) F(count_Ice_Thunder) F(rangeIce) F(TimeSlowIce) F(SpeedSlowIce)
    F(DamageFreefire) F(cd_Freefire) F(cd_Start_Freefire) F(count_Freefire) F(time_FreeFire)
#undef F
    // clang-format on
}

} // namespace content
