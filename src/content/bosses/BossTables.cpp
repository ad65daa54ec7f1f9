// The bosses of both maps. On the jungle map speed, health and damage come from the director's
// table; on the dungeon map the damage below is what the boss hits with, rising with the schedule
// against a hero whose armour and health grow with it, but never so hard that a few touches in the
// crush of a ring end a run. The Vengeful Spirit's swords each hit with the boss's damage, ten a
// cast at half health: its damage stays low.
#include "content/bosses/BossDef.h"

namespace content {

namespace {

using engine::Color;

// clang-format off
// name, bar name, look, tint, scale, health, damage, speed, attack interval, radius, mass, walk cycle, final
const BossDef kJungle[] = {
    {"Boss_Slimo",      "Slimo",       "boss_slimo",      Color::White(), 1.00f,  10000,  50, 3.0f, 1.0f, 1.05f, 30, 0.8f},
    {"Boss_GoblinKing", "Goblin King", "boss_goblinking", Color::White(), 1.00f,  25000, 100, 3.0f, 1.0f, 0.90f, 35, 0.6f},
    {"Boss_Leaf",       "Elder Leaf",  "boss_leaf",       Color::White(), 1.05f,  50000, 150, 2.6f, 1.0f, 1.00f, 45, 0.9f},
    {"Boss_Pumpking",   "Pumpking",    "boss_pumpking",   Color::White(), 1.00f, 100000, 200, 3.2f, 1.0f, 0.90f, 40, 0.6f},
    {"Boss_Wedingo",    "Wedingo",     "boss_wedingo",    Color::White(), 1.10f, 350000, 400, 3.4f, 1.0f, 0.95f, 60, 0.5f, true},
};
const BossDef kDungeon[] = {
    {"Boss_Glutmon",     "Glutmon",         "boss_glutmon",  Color::White(),            1.00f,   7000,  40, 3.0f, 1.0f, 1.10f, 35, 0.8f},
    {"Boss_Vengeful",    "Vengeful Spirit", "boss_vengeful", Color::White(),            1.00f,  15000,  20, 3.2f, 1.0f, 0.95f, 30, 0.6f},
    {"Boss_AbyssSlimo",  "Abyss Slimo",     "boss_slimo",    Color{0.78f, 0.55f, 1.0f}, 1.10f,  20000,  55, 3.0f, 1.0f, 1.05f, 40, 0.8f},
    {"Boss_RedDeath",    "Red Death",       "boss_death",    Color{1.0f, 0.5f, 0.5f},   1.05f,  50000,  70, 3.4f, 1.0f, 0.90f, 40, 0.6f},
    {"Boss_PaleWedingo", "Pale Wedingo",    "boss_wedingo",  Color{0.7f, 0.85f, 1.0f},  1.10f, 100000,  90, 3.4f, 1.0f, 0.95f, 50, 0.5f},
    {"Boss_Death",       "Death",           "boss_death",    Color::White(),            1.15f, 500000, 130, 3.6f, 1.0f, 0.95f, 60, 0.6f, true},
};
// clang-format on

} // namespace

std::span<const BossDef> JungleBossDefs() {
    return kJungle;
}
std::span<const BossDef> DungeonBossDefs() {
    return kDungeon;
}

} // namespace content
