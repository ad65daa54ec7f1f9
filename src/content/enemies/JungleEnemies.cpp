// The jungle map's enemies. Health roughly doubles every four kinds so that each wave of the
// schedule (0-4, 5-9, 10-13, 14-16) outgrows the hero's first skills; speed creeps from 2 to 3.6
// against the hero's 5-6, so the crowd closes in but can be outrun.
#include "content/enemies/EnemyTables.h"

namespace content {

namespace {

using engine::Color;
using R = EnemyRole;
using A = EnemyAttack;
using D = DeathStyle;

// clang-format off
// name, display name, role, index, look, tint, scale, health, shield, damage, speed, attack interval,
// attack, attack range, stop distance, death delay, mass, radius, chest, death, walk cycle, shot, skin,
// rangeRigi
const EnemyDef kJungle[] = {
    {"Jungle_Slime",       "Slime",         R::Mob, 0,  "mob_slime",    Color::White(),          1.00f,   20,   0,  2, 2.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.38f, true, D::Squash, 0.6f},
    {"Jungle_Bat",         "Bat",           R::Mob, 1,  "mob_bat",      Color::White(),          0.90f,   18,   0,  3, 2.8f, 1.0f, A::Melee, 0, 1, 0.5f, 0.6f, 0.34f, true, D::Spin,   0.3f},
    {"Jungle_Mushroom",    "Mushroom",      R::Mob, 2,  "mob_mushroom", Color::White(),          1.00f,   32,   0,  3, 2.2f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.38f, true, D::Pop,    0.5f},
    {"Jungle_Goblin",      "Goblin",        R::Mob, 3,  "mob_goblin",   Color::White(),          1.00f,   45,   0,  4, 2.6f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.38f, true, D::Topple, 0.45f},
    {"Jungle_Spider",      "Spider",        R::Mob, 4,  "mob_spider",   Color::White(),          1.00f,   55,   0,  5, 3.0f, 1.0f, A::Melee, 0, 1, 0.5f, 0.8f, 0.40f, true, D::Squash, 0.3f},
    {"Jungle_Wolf",        "Wolf",          R::Mob, 5,  "mob_wolf",     Color::White(),          1.10f,   90,   0, 10, 3.2f, 1.0f, A::Melee, 0, 1, 0.5f, 1.5f, 0.42f, true, D::Topple, 0.35f},
    {"Jungle_FireSlime",   "Fire Slime",    R::Mob, 6,  "mob_slime",    Color{1.0f, 0.55f, 0.35f},1.15f,  110,   0, 11, 2.4f, 1.0f, A::Melee, 0, 1, 0.5f, 1.3f, 0.38f, true, D::Squash, 0.55f},
    {"Jungle_ToxicShroom", "Toxic Shroom",  R::Mob, 7,  "mob_mushroom", Color{0.78f, 0.55f, 1.0f},1.10f,  130,   0, 12, 2.4f, 1.0f, A::Melee, 0, 1, 0.5f, 1.2f, 0.38f, true, D::Pop,    0.5f},
    {"Jungle_GoblinGuard", "Goblin Guard",  R::Mob, 8,  "mob_goblin",   Color{0.75f, 0.85f, 1.0f},1.10f,  150,  80, 13, 2.6f, 1.0f, A::Melee, 0, 1, 0.5f, 1.6f, 0.40f, true, D::Topple, 0.45f},
    {"Jungle_Broodmother", "Broodmother",   R::Mob, 9,  "mob_spider",   Color{1.0f, 0.62f, 0.62f},1.35f,  200,   0, 14, 3.0f, 1.0f, A::Melee, 0, 1, 0.5f, 2.0f, 0.40f, true, D::Squash, 0.35f},
    {"Jungle_DireWolf",    "Dire Wolf",     R::Mob, 10, "mob_wolf",     Color{0.55f, 0.5f, 0.62f},1.25f,  260,   0, 16, 3.4f, 1.0f, A::Melee, 0, 1, 0.5f, 2.2f, 0.42f, true, D::Topple, 0.3f},
    {"Jungle_BloodBat",    "Blood Bat",     R::Mob, 11, "mob_bat",      Color{1.0f, 0.45f, 0.45f},1.10f,  240,   0, 16, 3.5f, 1.0f, A::Melee, 0, 1, 0.5f, 0.8f, 0.34f, true, D::Spin,   0.25f},
    {"Jungle_Treant",      "Treant",        R::Mob, 12, "mob_board",    Color{0.85f, 1.0f, 0.75f},1.30f,  400,   0, 18, 2.3f, 1.2f, A::Board, 0, 1, 0.6f, 3.0f, 0.40f, true, D::Topple, 0.6f, nullptr, "Remains_Stump"},
    {"Jungle_GoblinBrute", "Goblin Brute",  R::Mob, 13, "mob_goblin",   Color{1.0f, 0.72f, 0.5f}, 1.45f,  520, 200, 20, 2.8f, 1.0f, A::Melee, 0, 1, 0.5f, 3.0f, 0.40f, true, D::Topple, 0.5f},
    {"Jungle_VenomSpider", "Venom Spider",  R::Mob, 14, "mob_spider",   Color{0.6f, 1.0f, 0.55f}, 1.20f,  600,   0, 22, 3.4f, 1.0f, A::Melee, 0, 1, 0.5f, 1.6f, 0.40f, true, D::Squash, 0.28f},
    {"Jungle_Watcher",     "Watcher",       R::Mob, 15, "mob_eyeball",  Color::White(),          1.20f,  750,   0, 24, 3.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.5f, 0.40f, true, D::Pop,    0.4f},
    {"Jungle_AlphaWolf",   "Alpha Wolf",    R::Mob, 16, "mob_wolf",     Color{1.0f, 0.84f, 0.42f},1.50f, 1000, 300, 28, 3.6f, 1.0f, A::Melee, 0, 1, 0.5f, 4.0f, 0.42f, true, D::Topple, 0.3f},
    // Ranged phases (from minute 5, 20 and 45): they hold their distance and shoot; their clips call
    // AddRigibody, so they shed their body beyond rangeRigi.
    {"Jungle_GoblinShaman","Goblin Shaman", R::Ranged, 0, "mob_mage_goblin", Color::White(),     1.00f,   60,   0,  8, 2.2f, 2.6f, A::Shot, 14, 6, 0.5f, 1.0f, 0.38f, true, D::Topple, 0.5f, "EnemyBullet_Fireball", nullptr, 30},
    {"Jungle_SporeCaller", "Spore Caller",  R::Ranged, 1, "mob_mushroom", Color{0.72f, 1.0f, 0.45f},1.15f,300,  0, 15, 2.2f, 2.2f, A::Shot, 14, 6, 0.5f, 1.2f, 0.38f, true, D::Pop,    0.5f, "EnemyBullet_Acid", nullptr, 30},
    {"Jungle_ShadowEye",   "Shadow Eye",    R::Ranged, 2, "mob_eyeball",  Color{0.68f, 0.5f, 1.0f}, 1.20f, 900,   0, 22, 2.6f, 3.0f, A::Shot, 14, 7, 0.5f, 1.5f, 0.40f, true, D::Pop,    0.4f, "EnemyBullet_Shadow", nullptr, 30},
    // Boss escorts: fast, come in packs, no luck and no gold chest from the director.
    {"Jungle_EscortWolf",  "Pack Wolf",     R::Escort, 0, "mob_wolf",   Color{0.8f, 0.8f, 0.9f},  1.00f,  150,   0, 12, 4.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.2f, 0.42f, false, D::Topple, 0.28f},
    {"Jungle_EscortGoblin","Goblin Raider", R::Escort, 1, "mob_goblin", Color{0.6f, 1.0f, 0.65f}, 1.05f,  200,   0, 14, 3.6f, 1.0f, A::Melee, 0, 1, 0.5f, 1.2f, 0.38f, false, D::Topple, 0.4f},
    // The event swarm: slow, fat with gems.
    {"Jungle_GoldSlime",   "Gold Slime",    R::Event,  0, "mob_slime",  Color{1.0f, 0.85f, 0.3f}, 1.10f,   60,   0,  4, 1.6f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.38f, true, D::Squash, 0.7f},
};
// clang-format on

} // namespace

std::span<const EnemyDef> JungleEnemyDefs() {
    return kJungle;
}

} // namespace content
