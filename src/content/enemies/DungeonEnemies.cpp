// The dungeon map's enemies. The mix slides through `mobs` as a window of five kinds, so each kind
// is a step up from the one it replaces; the dungeon's bosses keep their own damage, so the mobs
// hit a little softer than the jungle's.
#include "content/enemies/EnemyTables.h"

namespace content {

namespace {

using engine::Color;
using R = EnemyRole;
using A = EnemyAttack;
using D = DeathStyle;

// clang-format off
// Columns as in JungleEnemies.cpp.
const EnemyDef kDungeon[] = {
    {"Dungeon_Bat",         "Cave Bat",      R::Mob, 0,  "mob_bat",      Color{0.75f, 0.75f, 1.0f},0.90f,   18,   0,  2, 2.8f, 1.0f, A::Melee, 0, 1, 0.5f, 0.6f, 0.34f, true, D::Spin,   0.3f},
    {"Dungeon_Skeleton",    "Skeleton",      R::Mob, 1,  "mob_skeleton", Color::White(),          1.00f,   28,   0,  3, 2.2f, 1.0f, A::Melee, 0, 1, 0.6f, 1.0f, 0.36f, true, D::Topple, 0.5f, nullptr, "Remains_Bones"},
    {"Dungeon_Slime",       "Cave Slime",    R::Mob, 2,  "mob_slime",    Color{0.55f, 0.8f, 1.0f}, 1.00f,   38,   0,  3, 2.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.38f, true, D::Squash, 0.6f},
    {"Dungeon_Zombie",      "Zombie",        R::Mob, 3,  "mob_zombie",   Color::White(),          1.00f,   55,   0,  4, 1.9f, 1.0f, A::Melee, 0, 1, 0.5f, 1.4f, 0.38f, true, D::Topple, 0.7f},
    {"Dungeon_Ghost",       "Ghost",         R::Mob, 4,  "mob_ghost",    Color::White(),          1.00f,   50,   0,  5, 2.7f, 1.0f, A::Melee, 0, 1, 0.5f, 0.7f, 0.36f, true, D::Rise,   0.6f},
    {"Dungeon_BoneKnight",  "Bone Knight",   R::Mob, 5,  "mob_skeleton", Color{1.0f, 0.8f, 0.6f}, 1.10f,   85,  40,  8, 2.4f, 1.0f, A::Melee, 0, 1, 0.6f, 1.6f, 0.36f, true, D::Topple, 0.5f, nullptr, "Remains_Bones"},
    {"Dungeon_GiantBat",    "Giant Bat",     R::Mob, 6,  "mob_bat",      Color{0.92f, 0.5f, 1.0f}, 1.30f,  110,   0,  9, 3.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.34f, true, D::Spin,   0.3f},
    {"Dungeon_Ghoul",       "Ghoul",         R::Mob, 7,  "mob_zombie",   Color{0.68f, 0.9f, 0.68f},1.10f,  140,   0, 10, 2.3f, 1.0f, A::Melee, 0, 1, 0.5f, 1.8f, 0.38f, true, D::Topple, 0.55f},
    {"Dungeon_Wraith",      "Wraith",        R::Mob, 8,  "mob_ghost",    Color{0.6f, 0.7f, 1.0f},  1.15f,  165,   0, 11, 3.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.0f, 0.36f, true, D::Rise,   0.5f},
    {"Dungeon_CaveSpider",  "Cave Spider",   R::Mob, 9,  "mob_spider",   Color{0.78f, 0.78f, 0.92f},1.10f, 210,   0, 12, 3.2f, 1.0f, A::Melee, 0, 1, 0.5f, 1.2f, 0.40f, true, D::Squash, 0.3f},
    {"Dungeon_SlimeKing",   "Slime King",    R::Mob, 10, "mob_slime",    Color{0.8f, 0.5f, 1.0f},  1.45f,  280,   0, 13, 2.3f, 1.0f, A::Melee, 0, 1, 0.5f, 2.5f, 0.38f, true, D::Squash, 0.55f},
    {"Dungeon_Mimic",       "Mimic",         R::Mob, 11, "mob_board",    Color{0.8f, 0.7f, 1.0f},  1.20f,  350,   0, 14, 2.5f, 1.1f, A::Board, 0, 1, 0.6f, 2.6f, 0.40f, true, D::Topple, 0.5f},
    {"Dungeon_EliteSkeleton","Elite Skeleton",R::Mob,12, "mob_skeleton", Color{0.68f, 0.8f, 1.0f},1.30f,  440, 150, 15, 2.7f, 1.0f, A::Melee, 0, 1, 0.6f, 2.6f, 0.36f, true, D::Topple, 0.45f, nullptr, "Remains_Bones"},
    {"Dungeon_PlagueZombie","Plague Zombie", R::Mob, 13, "mob_zombie",   Color{0.85f, 1.0f, 0.5f}, 1.30f,  550,   0, 16, 2.5f, 1.0f, A::Melee, 0, 1, 0.5f, 3.0f, 0.38f, true, D::Topple, 0.6f},
    {"Dungeon_Banshee",     "Banshee",       R::Mob, 14, "mob_ghost",    Color{1.0f, 0.6f, 0.82f}, 1.30f,  660,   0, 18, 3.3f, 1.0f, A::Melee, 0, 1, 0.5f, 1.4f, 0.36f, true, D::Rise,   0.45f},
    {"Dungeon_Gazer",       "Gazer",         R::Mob, 15, "mob_eyeball",  Color{1.0f, 0.8f, 0.5f},  1.25f,  800,   0, 20, 3.0f, 1.0f, A::Melee, 0, 1, 0.5f, 1.6f, 0.40f, true, D::Pop,    0.4f},
    {"Dungeon_DeathKnight", "Death Knight",  R::Mob, 16, "mob_skeleton", Color{0.6f, 0.55f, 0.72f},1.50f, 1100, 400, 24, 3.2f, 1.0f, A::Melee, 0, 1, 0.6f, 4.0f, 0.36f, true, D::Topple, 0.4f, nullptr, "Remains_Bones"},
    // The one ranged kind (minutes 1-11): its arrows are copies that fly on their own; no AddRigibody.
    {"Dungeon_SkeletonArcher","Skeleton Archer",R::Ranged,0,"mob_archer_skeleton",Color::White(), 1.00f,   70,   0,  4, 2.0f, 3.6f, A::Lob, 14, 7, 0.6f, 1.0f, 0.36f, true, D::Topple, 0.5f, "EnemyBullet_Arrow"},
    // After minute 10: runs in and blows up.
    {"Dungeon_Bomber",      "Bomber",        R::Explode, 0, "mob_bomber", Color::White(),         1.00f,   40,   0, 25, 3.4f, 1.0f, A::Blast, 0, 1.3f, 0.5f, 1.0f, 0.38f, false, D::Pop,  0.3f},
    // The rings of 50: weak and slow, dangerous only together (a hundred or more touch at once).
    {"Dungeon_SwarmBat",    "Swarm Bat",     R::Ring,  0, "mob_bat",      Color{0.62f, 0.62f, 0.8f},0.80f,  20,   0,  2, 2.2f, 1.0f, A::Melee, 0, 1, 0.5f, 0.5f, 0.32f, false, D::Spin,  0.3f},
    {"Dungeon_TreasureGhost","Treasure Ghost",R::Event,0, "mob_ghost",    Color{1.0f, 0.88f, 0.4f}, 1.10f,  70,   0,  4, 1.8f, 1.0f, A::Melee, 0, 1, 0.5f, 0.8f, 0.36f, true, D::Rise,   0.7f},
    // A punching bag for the debug control.
    {"Dungeon_Dummy",       "Training Dummy",R::Debug, 0, "mob_board",    Color{0.7f, 0.7f, 0.7f},  1.20f, 100000, 0,  0, 0.5f, 1.0f, A::Melee, 0, 1, 0.5f, 5.0f, 0.40f, false, D::Topple, 1.0f},
};
// clang-format on

} // namespace

std::span<const EnemyDef> DungeonEnemyDefs() {
    return kDungeon;
}

} // namespace content
