#pragma once
// Which skills each boss carries and how often it casts them. Intervals in seconds, angles in
// degrees. A boss not listed only chases and hits.
#include <cstdint>
#include <span>

namespace content {

struct BossSkillRow {
    const char* boss = ""; ///< boss template name
    // Teleport (Boss_Death): 0 = none.
    float teleInterval = 0;
    // Scythe rings (Skill_Boss_Death): 0 = none.
    float scytheInterval = 0;
    int scytheStep = 45;
    // Summons (Skill_Red_Death): 0 = none.
    float summonInterval = 0;
    // Self-heal (Boss_GoblinKing): 0 = none.
    float regenCooldown = 0;
    // Roots (Boss_Leaf): 0 = none.
    float rootsInterval = 0;
    int32_t roots = 5;
    // Ghost swords (Boss_Vengeful): attack interval before half health, 0 = none.
    float swordInterval = 0;
    // Slash rings (Boss_Wedingo): 0 = none.
    float slashInterval = 0;
    int slashWaves = 1;
};

/// Rows by boss; the first cast of each skill waits one interval after the boss appears, so the
/// player meets the boss before its skills.
std::span<const BossSkillRow> BossSkillRows();
/// The row of `boss`, or null.
const BossSkillRow* FindBossSkills(const char* boss);

/// The servant the Red Death summons.
struct BossSummonDef {
    float maxHealth = 260;
    int32_t damage = 12;
    float speed = 3.2f;
    float scale = 1.0f;
};
inline constexpr BossSummonDef kBossSummon{};

/// Skill objects.
inline constexpr float kScytheRadius = 0.45f;
inline constexpr float kSlashRadius = 0.55f;
inline constexpr float kRootsRadius = 0.85f;
inline constexpr float kSwordRadius = 0.35f;
/// Seconds the roots stand out of the ground (their clip ends with the return to the pool).
inline constexpr float kRootsSeconds = 0.9f;
/// Seconds the warning marker stays; covers the half second before the roots and their burst.
inline constexpr float kRootsWarning = 0.7f;

} // namespace content
