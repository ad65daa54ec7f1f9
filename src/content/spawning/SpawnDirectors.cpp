/*
 * Creates the spawn directors for the two maps and fills them from scene values, enemy rosters,
 * bosses and ring points. Both go through the same shared fill, then each gets the spawn points
 * and enemy groups only its own type has. The returned pair is meant for LinkSpawnDirector, which
 * hands the pointers to the level and run-complete components. Later lookups go by object name and
 * active state, so they need no stored pointer.
 */
#include "content/spawning/SpawnDirectors.h"

#include <span>
#include <vector>

#include "content/bosses/BossTemplates.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/spawning/SpawnTuning.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/maps/MapGround.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/run/MenuComplete.h"
#include "game/spawning/SpawnRing.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace content {

namespace {

using Obj = engine::Ref<engine::Entity>;
// Creation and FindSpawnDirector share this name. Both maps' directors carry it, so the name alone
// does not tell them apart.
constexpr const char* kDirectorName = "SpawnManager";

std::vector<Obj> Refs(const std::vector<engine::Entity*>& from) {
    return {from.begin(), from.end()};
}

// The ring's point for each ray index (wrapping when the ring has fewer rays).
std::vector<Obj> RingPoints(game::SpawnRing* ring, std::span<const int> rays) {
    std::vector<Obj> out;
    if (!ring) return out;
    ring->EnsurePoints();
    const auto& points = ring->Points();
    // Leaving here also keeps the modulo below from dividing by zero.
    if (points.empty()) return out;
    // Output order follows `rays`, and wrapping can repeat a point: on an 8-point ring the
    // jungle's 0, 3, 5, 8, 11, 13 become 0, 3, 5, 0, 3, 5.
    for (int ray : rays)
        out.push_back(points[static_cast<size_t>(ray) % points.size()]);
    return out;
}

// Sets what both director types share through their base class. Without a hero, `warrior` and
// `level` are left as they were.
void Fill(game::SpawnDirector& d, const DirectorSceneDef& def, const DirectorLinks& links,
          const EnemyRoster& roster, std::vector<engine::Entity*> bosses) {
    d.MaxEnemyPC = def.MaxEnemyPC;
    d.MaxEnemyMobile = def.MaxEnemyMobile;
    d.timeSpawn = def.timeSpawn;
    d.StartTimeSpawn = def.StartTimeSpawn;
    d.canDropChestGold = def.canDropChestGold;
    d.canSpawnEnemyRange = def.canSpawnEnemyRange;
    d.mobs = Refs(roster.mobs);
    d.mobsRange = Refs(roster.mobsRange);
    d.events = Refs(roster.events);
    d.boss = Refs(bosses);
    d.gm = links.gm;
    d.ground = links.ground;
    if (links.hero) {
        d.warrior = links.hero->Get<game::Warrior>();
        d.level = links.hero->Get<game::LevelSystem>();
    }
}

template <class Director> Director* NewDirector(engine::World& world, engine::Entity* parent) {
    return world.CreateObject(kDirectorName, parent)->Add<Director>();
}

} // namespace

game::Spawn_Map_Forest* AddJungleDirector(engine::World& world, const DirectorLinks& links) {
    const EnemyRoster roster = JungleRoster(world);
    auto* d = NewDirector<game::Spawn_Map_Forest>(world, links.parent);
    Fill(*d, kJungleDirector, links, roster, JungleBosses(world));
    d->spawnpoints = RingPoints(links.ring, kJungleRingPoints);
    d->Multi = Refs(roster.Multi);
    return d;
}

game::Test_SpawnManager* AddDungeonDirector(engine::World& world, const DirectorLinks& links) {
    const EnemyRoster roster = DungeonRoster(world);
    auto* d = NewDirector<game::Test_SpawnManager>(world, links.parent);
    Fill(*d, kDungeonDirector, links, roster, DungeonBosses(world));
    // The position in this list matters, not just the set of points: on a 16-point ring, entry 4
    // is point 15.
    d->spawnPoint = RingPoints(links.ring, kDungeonRingPoints);
    d->multi_1 = roster.multi_1;
    d->Explode = roster.Explode;
    d->debug = roster.debug;
    return d;
}

SpawnDirectors AddSpawnDirector(engine::World& world, int map, const DirectorLinks& links) {
    SpawnDirectors out;
    if (map == 1)
        out.dungeon = AddDungeonDirector(world, links);
    else
        out.jungle = AddJungleDirector(world, links);
    return out;
}

SpawnDirectors AddSpawnDirectors(engine::World& world, const DirectorLinks& dungeon,
                                 const DirectorLinks& jungle) {
    // The parameters come dungeon first, but the struct's members are jungle first, so the
    // initialisers must keep this order.
    return {AddJungleDirector(world, jungle), AddDungeonDirector(world, dungeon)};
}

void LinkSpawnDirector(const SpawnDirectors& directors, game::LevelSystem* levels,
                       game::MenuComplete* complete) {
    // A director that was not made is written as null, replacing any earlier link; either receiver
    // may be absent.
    if (levels) {
        levels->spawnManager = directors.dungeon;
        levels->spawn_Map_Forest = directors.jungle;
    }
    if (complete) {
        complete->test_SpawnManager = directors.dungeon;
        complete->spawn_Map_Forest = directors.jungle;
    }
}

game::SpawnDirector* FindSpawnDirector(const engine::World& world) {
    const engine::Entity* go = world.Find(kDirectorName);
    for (size_t i = 0; !go && i < world.Roots().size(); ++i) {
        const engine::Entity* root = world.Roots()[i];
        // With both maps in the scene, skipping inactive roots keeps the hidden map's director
        // from being picked. The loop ends at the first match.
        if (!root->IsActiveInTree()) continue;
        if (const engine::Transform* t = root->transform.Find(kDirectorName);
            t && t->entity().IsActiveInTree())
            go = &t->entity();
    }
    return go ? go->Get<game::SpawnDirector>() : nullptr;
}

} // namespace content

namespace content {

// "spawned" adds the regular, ranged and special tallies, so 2000, 150 and 60 print as 2210;
// bosses are reported apart and not added in.
std::string DescribeSpawning(const engine::World& world) {
    const game::SpawnDirector* d = FindSpawnDirector(world);
    if (!d) return {};
    const game::SpawnTally& t = d->tally;
    return "bosses " + std::to_string(t.bossesMet) + " peak " + std::to_string(t.peakLiving) + " spawned " +
           std::to_string(t.regular + t.ranged + t.special);
}

} // namespace content
