#include "content/progression/SkillTable.h"

#include "game/skills/SkillManager.h"

namespace content {

void ApplySkillTable(game::SkillManager& sk, const SkillTableDef& def) {
    // Each field has the same name on both sides; listing them keeps the table and the component in step.
    // clang-format off
#define F(name) sk.name = def.name;
    F(countThunder) F(timeSkillThunder) F(startTimeSkillThunder) F(damageThunder)
    F(timeSkillTornado) F(startTimeSkillTornado) F(damageTornado) F(slowSpeedTornado) F(timeSlowTornado)
    F(countTornado)
    F(timeSkillFire) F(startTimeFire) F(damageFire) F(countFire)
    F(timeSkillKameha) F(startTimeKameha) F(countKameha) F(damageKameha)
    F(ArrowCount) F(timeSkillLightArrow) F(startTimeLightArrow) F(damageLightArrow)
    F(timeSkillShuriken) F(startTimeShuriken) F(countShuirken) F(damageShuriken)
    F(damageFireShield) F(timeFireShield) F(startTimeFireShield) F(cdFireShield)
    F(rangeMagnet) F(damageSkull) F(damageQueen)
    F(activeSkill_GhostSword) F(damage_GhostSword) F(timeSkill_GhostSword) F(startTime_GhostSword) F(countSword)
    F(activeSkill_EBall) F(damage_EBall) F(timeSkill_EBall) F(startTime_EBall) F(cd_EBall) F(countEBall)
    F(speedEball)
    F(damage_Boom) F(timeBoom) F(startTimeBoom) F(timeBOOM) F(countBoom) F(BoomScale)
    F(timeWater) F(startTimeWater)
    F(cd_Wisp) F(cdStart_Wisp) F(damage_Wisp) F(countWisp)
    F(DamageFireSlash) F(cd_FireSlash) F(cdStart_FireSlash) F(countFireSlash)
    F(DamageSlash) F(cd_Slash) F(cd_StartSlash) F(countSlash)
    F(DamageGiao) F(cd_Giao) F(cd_Start_Giao) F(count_Giao)
    F(DamageRain) F(cd_Rain) F(cd_Start_Rain) F(count_Rain) F(rangeRain)
    F(cd_Ice) F(cd_Start_Ice) F(count_Ice) F(count_Ice_Thunder) F(rangeIce) F(TimeSlowIce) F(SpeedSlowIce)
    F(DamageCircle) F(cd_Circle) F(cd_Start_Circle) F(bubble_atk_speed) F(count_Circle)
    F(DamageClone) F(cd_Clone) F(cd_Start_Clone) F(count_Clone) F(cone_timelive) F(skin_clone)
    F(HealthRegen)
    F(DamageFreefire) F(cd_Freefire) F(cd_Start_Freefire) F(count_Freefire) F(time_FreeFire)
    F(combo_SwordIce_isReady) F(damage_SwordIce) F(cd_SwordIce) F(cd_Start_SwordIce) F(timeDestroy_SwordIce)
    F(timeSlow_SwordIce)
    F(damage_singed) F(count_singed) F(cd_Singed) F(cd_Start_Singed) F(poisonLimit) F(poisonStack)
    F(damage_Statikk) F(cd_Statikk) F(cd_Start_Statikk) F(countTargetStatikk)
#undef F
    // clang-format on
}

} // namespace content
