#pragma once
// The hero template's skill table: every starting timer (the first cast comes once it has run down
// after learning), restart value, count, damage, range and window threshold. Added damages go on top
// of the hero's baseDamage (20-30 at the start, +5 a level). Counts used as divisors stay >= 1.
#include <cstdint>

#include "engine/core/Math.h"

namespace game {
class SkillManager;
}

namespace content {

struct SkillTableDef {
    // Thunder: two strikes every 3 s.
    int32_t countThunder = 2;
    float timeSkillThunder = 1, startTimeSkillThunder = 3, damageThunder = 10;
    // Tornado: one wandering tornado every 6 s that slows what it touches.
    float timeSkillTornado = 1, startTimeSkillTornado = 6, damageTornado = 4;
    float slowSpeedTornado = 1, timeSlowTornado = 1;
    int32_t countTornado = 1;
    // Fire: a burning patch under an enemy every 4 s.
    float timeSkillFire = 1, startTimeFire = 4, damageFire = 10;
    int32_t countFire = 1;
    // Kameha: a beam from the muzzle every 5 s.
    float timeSkillKameha = 1, startTimeKameha = 5;
    int32_t countKameha = 1;
    float damageKameha = 10;
    // Light Arrow: arrows all around every 3 s.
    int32_t ArrowCount = 2;
    float timeSkillLightArrow = 1, startTimeLightArrow = 3, damageLightArrow = 5;
    // Shuriken: two throws every 2.5 s.
    float timeSkillShuriken = 1, startTimeShuriken = 2.5f;
    int32_t countShuirken = 2;
    float damageShuriken = 5;
    // Fire Shield: on 5 s, off 4 s; it hits often, so a small bonus.
    float damageFireShield = 2, timeFireShield = 5, startTimeFireShield = 5, cdFireShield = -4;
    // Magnet: the component's own radius; the first frame sets it from the power-up or touch play.
    float rangeMagnet = 1;
    float damageSkull = 5;
    float damageQueen = 5;
    // Soul Sword: a volley lasts about 0.6 s a sword, so 8 s stays longer than the biggest volley.
    bool activeSkill_GhostSword = false;
    float damage_GhostSword = 8, timeSkill_GhostSword = 2, startTime_GhostSword = 8;
    int32_t countSword = 2;
    // Electric Ball: the window opens at once on learning (timer above 0), 4 s on, 3 s off.
    bool activeSkill_EBall = false;
    float damage_EBall = 5, timeSkill_EBall = 4, startTime_EBall = 4, cd_EBall = -3;
    int32_t countEBall = 2;
    float speedEball = 150; ///< degrees per second
    // Boom: one bomb every 3 s.
    float damage_Boom = 10, timeBoom = 1, startTimeBoom = 3, timeBOOM = 3;
    int32_t countBoom = 1, BoomScale = 1;
    // Water Ball (no card offers it).
    float timeWater = 2, startTimeWater = 3;
    // Wisp: three -2 s steps bring 12 s down to 6 s.
    float cd_Wisp = 1, cdStart_Wisp = 12, damage_Wisp = 5;
    int32_t countWisp = 1;
    // Fire Slash (no card offers it).
    float DamageFireSlash = 10, cd_FireSlash = 2, cdStart_FireSlash = 3;
    int32_t countFireSlash = 1;
    // Slash: two -1 s steps bring 4 s down to 2 s.
    float DamageSlash = 8, cd_Slash = 1, cd_StartSlash = 4;
    int32_t countSlash = 1;
    // Spear: a wave of 5 (up to 30, 0.1 s apart) every 6 s (down to 4 s).
    float DamageGiao = 8, cd_Giao = 1, cd_Start_Giao = 6;
    int32_t count_Giao = 5;
    // Rain: 5 stars (up to 45) over a spread of 6 (up to 13).
    float DamageRain = 8, cd_Rain = 1, cd_Start_Rain = 6;
    int32_t count_Rain = 5, rangeRain = 6;
    // Ice: one freezing field every 7 s.
    float cd_Ice = 1, cd_Start_Ice = 7;
    int32_t count_Ice = 1, count_Ice_Thunder = 0, rangeIce = 3;
    float TimeSlowIce = 1.5f, SpeedSlowIce = 1;
    // Bubble: learning switches on one turret, levels 6 and 10 two more each (5 at most).
    float DamageCircle = 5, cd_Circle = 1, cd_Start_Circle = 1, bubble_atk_speed = 1.2f;
    int32_t count_Circle = 0;
    // Clone: one half-strength clone for 4 s every 12 s.
    float DamageClone = 0.5f, cd_Clone = 2, cd_Start_Clone = 12;
    int32_t count_Clone = 1;
    float cone_timelive = 4;
    engine::Color skin_clone{0.45f, 0.6f, 1.0f, 0.65f};
    bool HealthRegen = true;
    // Molotov: bottles 0.3 s apart, so ten take 3 s of a 5 s cooldown.
    float DamageFreefire = 5, cd_Freefire = 1, cd_Start_Freefire = 5;
    int32_t count_Freefire = 1, time_FreeFire = 3;
    // Sword Ice: five -0.5 s steps bring 3 s down to 0.5 s. The combo volley must start ready.
    bool combo_SwordIce_isReady = true;
    float damage_SwordIce = 10, cd_SwordIce = 1, cd_Start_SwordIce = 3;
    float timeDestroy_SwordIce = 1, timeSlow_SwordIce = 0.5f;
    // Singed: one bottle every 4 s, three poison stacks at most (up to 6).
    float damage_singed = 4;
    int32_t count_singed = 1;
    float cd_Singed = 1, cd_Start_Singed = 4;
    int32_t poisonLimit = 3, poisonStack = 1;
    // Statikk: a bolt that jumps through 3 enemies (up to 13) every 4 s (down to 1 s).
    float damage_Statikk = 8, cd_Statikk = 1, cd_Start_Statikk = 4;
    int32_t countTargetStatikk = 3;
};

inline constexpr SkillTableDef kSkillTable{};

/// Writes the table's values (numbers and flags; no templates or scene objects) into `sk`.
/// Every learnt flag stays off: the cards learn the skills.
void ApplySkillTable(game::SkillManager& sk, const SkillTableDef& def = kSkillTable);

} // namespace content
