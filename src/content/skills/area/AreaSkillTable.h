#pragma once
// The lingering skills' part of the hero template's skill table (content/progression/SkillTable.h): timers,
// restart values, counts, damages and ranges, named as the skill table's fields.
#include <cstdint>

namespace game {
class SkillManager;
}

namespace content {

struct AreaSkillTableDef {
    // Tornado: one wandering tornado every 6 s that slows what it touches.
    float timeSkillTornado = 1, startTimeSkillTornado = 6, damageTornado = 4;
    float slowSpeedTornado = 1, timeSlowTornado = 1;
    int32_t countTornado = 1;
    // Fire Shield: on 5 s, off 4 s; it hits often, so a small bonus.
    float damageFireShield = 2, timeFireShield = 5, startTimeFireShield = 5, cdFireShield = -4;
    // Wisp: three -2 s steps bring 12 s down to 6 s.
    float cd_Wisp = 1, cdStart_Wisp = 12, damage_Wisp = 5;
    int32_t countWisp = 1;
    // Ice: one freezing field every 7 s.
    float cd_Ice = 1, cd_Start_Ice = 7;
    int32_t count_Ice = 1, count_Ice_Thunder = 0, rangeIce = 3;
    float TimeSlowIce = 1.5f, SpeedSlowIce = 1;
    // Molotov: bottles 0.3 s apart, so ten take 3 s of a 5 s cooldown.
    float DamageFreefire = 5, cd_Freefire = 1, cd_Start_Freefire = 5;
    int32_t count_Freefire = 1, time_FreeFire = 3;
};

/// Writes these values into `sk`.
void ApplyAreaSkillTable(game::SkillManager& sk, const AreaSkillTableDef& def);

} // namespace content
