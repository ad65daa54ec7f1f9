#pragma once
// The orbit skills' part of the hero template's skill table (content/progression/SkillTable.h): timers,
// restart values, counts, damages and ranges, named as the skill table's fields.
#include <cstdint>

namespace game {
class SkillManager;
}

namespace content {

struct OrbitSkillTableDef {
    // Soul Sword: a volley lasts about 0.6 s a sword, so 8 s stays longer than the biggest volley.
    bool activeSkill_GhostSword = false;
    float damage_GhostSword = 8, timeSkill_GhostSword = 2, startTime_GhostSword = 8;
    int32_t countSword = 2;
    // Electric Ball: the window opens at once on learning (timer above 0), 4 s on, 3 s off.
    bool activeSkill_EBall = false;
    float damage_EBall = 5, timeSkill_EBall = 4, startTime_EBall = 4, cd_EBall = -3;
    int32_t countEBall = 2;
    float speedEball = 150; ///< degrees per second
    // Bubble: learning switches on one turret, levels 6 and 10 two more each (5 at most).
    float DamageCircle = 5, cd_Circle = 1, cd_Start_Circle = 1, bubble_atk_speed = 1.2f;
    int32_t count_Circle = 0;
    // Statikk: a bolt that jumps through 3 enemies (up to 13) every 4 s (down to 1 s).
    float damage_Statikk = 8, cd_Statikk = 1, cd_Start_Statikk = 4;
    int32_t countTargetStatikk = 3;
};

/// Writes these values into `sk`.
void ApplyOrbitSkillTable(game::SkillManager& sk, const OrbitSkillTableDef& def);

} // namespace content
