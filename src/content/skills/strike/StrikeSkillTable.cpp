/*
 * Copies the strike skills' starting timers, counts, damages and ranges from a plain definition
 * into the skill component, field by field and without checking or scaling them.
 */
#include "content/skills/strike/StrikeSkillTable.h"

#include "game/skills/SkillManager.h"

namespace content {

// Overwrites whatever `sk` holds: with the default definition, a countThunder already raised to 3
// goes back to 2.
void ApplyStrikeSkillTable(game::SkillManager& sk, const StrikeSkillTableDef& def) {
    // Each field has the same name on both sides; listing them keeps the table and the component in step.
    // clang-format off
#define F(name) sk.name = def.name;
    // A field added to the definition needs an entry here too, or its value does not reach the
    // component. Names differ by case: timeBoom (1) and timeBOOM (3) are separate fields.
    F(countThunder) F(timeSkillThunder) F(startTimeSkillThunder) F(damageThunder)
    F(timeSkillFire) F(startTimeFire) F(damageFire) F(countFire)
    F(timeSkillKameha) F(startTimeKameha) F(countKameha) F(damageKameha)
    F(ArrowCount) F(timeSkillLightArrow) F(startTimeLightArrow) F(damageLightArrow)
    F(timeSkillShuriken) F(startTimeShuriken) F(countShuirken) F(damageShuriken)
    F(damageSkull)
    F(damage_Boom) F(timeBoom) F(startTimeBoom) F(timeBOOM) F(countBoom) F(BoomScale)
    F(timeWater) F(startTimeWater)
    F(DamageFireSlash) F(cd_FireSlash) F(cdStart_FireSlash) F(countFireSlash)
    F(DamageSlash) F(cd_Slash) F(cd_StartSlash) F(countSlash)
    F(DamageGiao) F(cd_Giao) F(cd_Start_Giao) F(count_Giao)
    F(DamageRain) F(cd_Rain) F(cd_Start_Rain) F(count_Rain) F(rangeRain)
    F(combo_SwordIce_isReady) F(damage_SwordIce) F(cd_SwordIce) F(cd_Start_SwordIce) F(timeDestroy_SwordIce) F(timeSlow_SwordIce)
    F(damage_singed) F(count_singed) F(cd_Singed) F(cd_Start_Singed) F(poisonLimit) F(poisonStack)
#undef F
    // clang-format on
}

} // namespace content
