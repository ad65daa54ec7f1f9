#include <cstring>

#include "content/bosses/BossSkillTuning.h"

namespace content {

namespace {

// Jungle: Slimo and Pumpking only chase and hit. Dungeon: Glutmon and the Abyss Slimo likewise.
// clang-format off
const BossSkillRow kRows[] = {
    {.boss = "Boss_GoblinKing", .regenCooldown = 25},
    {.boss = "Boss_Leaf", .rootsInterval = 4.5f, .roots = 6},
    {.boss = "Boss_Wedingo", .slashInterval = 5, .slashWaves = 2},
    {.boss = "Boss_Vengeful", .swordInterval = 7},
    {.boss = "Boss_RedDeath", .teleInterval = 9, .summonInterval = 6},
    {.boss = "Boss_PaleWedingo", .slashInterval = 6, .slashWaves = 1},
    {.boss = "Boss_Death", .teleInterval = 7, .scytheInterval = 8, .scytheStep = 45},
};
// clang-format on

} // namespace

std::span<const BossSkillRow> BossSkillRows() {
    return kRows;
}

const BossSkillRow* FindBossSkills(const char* boss) {
    for (const BossSkillRow& row : kRows)
        if (std::strcmp(row.boss, boss) == 0) return &row;
    return nullptr;
}

} // namespace content
