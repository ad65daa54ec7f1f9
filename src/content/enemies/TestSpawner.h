#pragma once
// A stand-in spawn director for tests and the run scene: takes enemies from the pool on a ring around
// the hero at a steady rate while fewer than `cap` are alive, and hands each one what the real
// director hands it (hero, run manager, luck, gold-chest flag, depth 0, rangeRigi for ranged mobs).
// The regular kinds come from a window that slides one kind further every `minutesPerKind`, so the
// crowd grows tougher as the run goes on.
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"

namespace game {
class Warrior;
class GameManager;
class SpawnRing;
} // namespace game

namespace content {

struct EnemyRoster;

class TestSpawner : public engine::Behaviour<TestSpawner> {
  public:
    /// The hero; empty: the object tagged "Player", found before the first frame.
    engine::Ref<engine::Entity> hero;
    /// The run; empty: GameManager::gm.
    engine::Ref<game::GameManager> gm;
    /// Regular kinds in schedule order.
    std::vector<engine::Ref<engine::Entity>> enemies;
    /// How many neighbouring regular kinds are mixed at once (at least 1).
    int32_t window = 4;
    /// Game minutes per step of the window; 0 keeps every kind in the mix.
    float minutesPerKind = 1;
    /// Ranged kinds by phase; the phase advances every `minutesPerPhase`.
    std::vector<engine::Ref<engine::Entity>> ranged;
    float rangedChance = 0.1f;
    float minutesPerPhase = 4;
    /// Odd kinds (the bomber, the ring bat, the event kind), taken instead with `specialChance`.
    std::vector<engine::Ref<engine::Entity>> specials;
    float specialChance = 0.04f;
    /// Seconds between spawns.
    float interval = 0.35f;
    /// Enemies taken per spawn.
    int32_t perSpawn = 2;
    /// No spawn while this many objects tagged "Enemy" are alive.
    int32_t cap = 45;
    /// Spawn points clear of walls; empty: the active map's ring, looked up once. Without one,
    /// enemies appear on a circle of `radius` around the hero.
    engine::Ref<game::SpawnRing> ring;
    /// World units from the hero to the fallback circle.
    float radius = 14;
    bool canDropChestGold = true;
    /// Enemies this spawner has taken so far.
    int32_t spawned = 0;

    void Start() override;
    void Update() override;

    /// Takes one enemy of `tpl` at `pos` and sets it up as the director does.
    engine::Entity* SpawnAt(engine::Entity* tpl, engine::Vec3 pos);
    /// The kind the next spawn takes at `minutes` of game time, for one uniform draw `r` per list.
    engine::Entity* Pick(float minutes, float rList, float rKind) const;

    /// Fills the lists from a map's roster.
    void Fill(const EnemyRoster& roster);

  private:
    engine::Vec3 SpawnPosition(engine::Vec3 around);
    game::SpawnRing* FindRing();

    float m_timer = 0;
    bool m_ringSearched = false;
    std::vector<engine::Entity*> m_living;
    std::vector<engine::Ref<engine::Entity>> m_points;
};

/// Puts a TestSpawner for map `map` (1 = dungeon, otherwise the jungle) into the scene, filled from
/// that map's built templates. Returns null when no enemy template of that map is built.
TestSpawner* AddTestSpawner(engine::World& world, engine::Entity* hero, game::GameManager* gm, int map);

} // namespace content
