#pragma once
// The strike skills' part of the hero template's skill table (content/progression/SkillTable.h): timers,
// restart values, counts, damages and ranges, named as the skill table's fields.
#include <cstdint>

namespace game {
class SkillManager;
}

namespace content {

struct StrikeSkillTableDef {
    // Thunder: two strikes every 3 s.
    int32_t countThunder = 2;
    float timeSkillThunder = 1, startTimeSkillThunder = 3, damageThunder = 10;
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
    // Skull: what the ghost's shots add.
    float damageSkull = 5;
    // Boom: one bomb every 3 s.
    float damage_Boom = 10, timeBoom = 1, startTimeBoom = 3, timeBOOM = 3;
    int32_t countBoom = 1, BoomScale = 1;
    // Water Ball (no card offers it).
    float timeWater = 2, startTimeWater = 3;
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
    // Sword Ice: five -0.5 s steps bring 3 s down to 0.5 s. The combo volley must start ready.
    bool combo_SwordIce_isReady = true;
    float damage_SwordIce = 10, cd_SwordIce = 1, cd_Start_SwordIce = 3;
    float timeDestroy_SwordIce = 1, timeSlow_SwordIce = 0.5f;
    // Singed: one bottle every 4 s, three poison stacks at most (up to 6).
    float damage_singed = 4;
    int32_t count_singed = 1;
    float cd_Singed = 1, cd_Start_Singed = 4;
    int32_t poisonLimit = 3, poisonStack = 1;
};

/// Writes these values into `sk`.
void ApplyStrikeSkillTable(game::SkillManager& sk, const StrikeSkillTableDef& def);

} // namespace content
