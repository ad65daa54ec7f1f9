#pragma once
// Enemy templates of both maps: the 17 regular kinds of each, the ranged kinds, the exploding enemy,
// the ring enemy, the escorts, the event enemies and the debug enemy, with their shots.
//
// Order: BuildEnemyProjectileTemplates, then BuildEnemyTemplates (which calls it when the shots are
// missing). Drop templates ("expDrop", "expDropMedium", "expDropBig", "meat", "chest", "chest_Gold",
// "chestBoss") and "FloatingText_Damage" are looked up by name; build the real ones first. Any that
// is missing gets a plain placeholder here (a sprite, a trigger and a body on "Pickup"; gems tagged
// "EXP") so that drops stay visible and vanish when the hero touches them.
#include <string>
#include <vector>

namespace engine {
class World;
class TextureAtlas;
class Entity;
} // namespace engine

namespace content {

/// The enemy shots: "EnemyBullet_Fireball", "EnemyBullet_Acid", "EnemyBullet_Shadow",
/// "EnemyBullet_Arrow" (pooled, launched by AttackRange) and "EnemyBullet_Bolt" (copied by
/// SpawnBullet, flies on its own), with their impact sparks.
void BuildEnemyProjectileTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// Every enemy template of both maps; see JungleEnemies.h and DungeonEnemies.h for names and stats.
void BuildEnemyTemplates(engine::World& world, engine::TextureAtlas* atlas);

/// What a map's director is filled with: built templates named as the directors' fields, in
/// schedule order. Entries are null where a template is not built.
struct EnemyRoster {
    std::vector<engine::Entity*> mobs;      ///< `mobs` 0-16, tougher along the schedule
    std::vector<engine::Entity*> mobsRange; ///< ranged kinds by phase (jungle 0-2, dungeon 0)
    std::vector<engine::Entity*> Multi;     ///< jungle: the boss escorts
    std::vector<engine::Entity*> events;    ///< `events` 0: the event swarm
    engine::Entity* multi_1 = nullptr;      ///< dungeon: the enemy of the rings
    engine::Entity* Explode = nullptr;      ///< dungeon: the exploding enemy
    engine::Entity* debug = nullptr;        ///< dungeon: the debug control's enemy
};
/// The built templates of the jungle map (2) or the dungeon map (1).
EnemyRoster JungleRoster(const engine::World& world);
EnemyRoster DungeonRoster(const engine::World& world);
/// By map choice: 1 = dungeon, anything else the jungle.
EnemyRoster RosterForMap(const engine::World& world, int map);

} // namespace content
