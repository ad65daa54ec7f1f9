// Both maps' directors in the real run scene: each under its own map root, only the shown map's one
// awake, and every partner that names them (the level system, the run-complete continue) holds both.
#include <gtest/gtest.h>

#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "game/progression/LevelSystem.h"
#include "game/run/GameManager.h"
#include "game/run/MenuComplete.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"
#include "support/RealRun.h"

namespace {

// Boots the real run scene once for each map and checks how its two spawn directors are wired. The
// test takes both directors from the hero's level system, compares them with those held by the
// run-complete component, then sorts them into shown and hidden by the map number: 1 is the
// dungeon, 2 the jungle. The shown one must have brought enemies and the hidden one nothing, yet a
// continue has to reach both.
class RunSceneDirectors : public test_support::RealRun, public ::testing::WithParamInterface<int> {
  protected:
    void SetUp() override {
        content::BootOptions boot;
        boot.map = GetParam();
        boot.debug = true; // the hero stays up while the enemies come
        Boot(boot);
    }
};

TEST_P(RunSceneDirectors, BothExistOnlyTheShownMapsOneWorksAndThePartnersHoldBoth) {
    engine::World& world = platform->world();
    // Gives the shown director time to bring its first enemies; the tallies below depend on it.
    Advance(3);
    engine::Entity* hero = world.FindByTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* levels = hero->Get<game::LevelSystem>();
    ASSERT_NE(levels, nullptr);
    game::Test_SpawnManager* dungeon = levels->spawnManager.Get();
    game::Spawn_Map_Forest* jungle = levels->spawn_Map_Forest.Get();
    ASSERT_NE(dungeon, nullptr);
    ASSERT_NE(jungle, nullptr);
    auto* complete = game::GameManager::gm->Get<game::MenuComplete>();
    ASSERT_NE(complete, nullptr);
    EXPECT_EQ(complete->test_SpawnManager.Get(), dungeon);
    EXPECT_EQ(complete->spawn_Map_Forest.Get(), jungle);

    // The cast gives both branches the common base type, as the two director classes do not
    // convert to each other.
    game::SpawnDirector* shown = GetParam() == 1 ? static_cast<game::SpawnDirector*>(dungeon) : jungle;
    game::SpawnDirector* hidden = GetParam() == 1 ? static_cast<game::SpawnDirector*>(jungle) : dungeon;
    EXPECT_EQ(content::FindSpawnDirector(world), shown);
    EXPECT_TRUE(shown->entity().IsActiveInTree());
    EXPECT_GT(shown->tally.regular, 0) << "the shown map's director brings enemies";
    ASSERT_NE(hidden->entity().transform.Parent(), nullptr) << "under its own map root";
    // It is the map root that is switched off, and the director sleeps because of it.
    EXPECT_FALSE(hidden->entity().transform.Parent()->entity().IsSelfActive());
    EXPECT_FALSE(hidden->entity().IsActiveInTree());
    EXPECT_EQ(hidden->tally.regular + hidden->tally.ranged + hidden->tally.special + hidden->tally.bursts, 0)
        << "the hidden map's director does nothing";

    complete->continuee();
    // The hidden director gets the new caps too, although it is not awake.
    for (game::SpawnDirector* d : {shown, hidden}) {
        EXPECT_FALSE(d->canDropChestGold);
        EXPECT_EQ(d->MaxEnemyPC, 300);
        EXPECT_EQ(d->MaxEnemyMobile, 150);
    }
}

INSTANTIATE_TEST_SUITE_P(Maps, RunSceneDirectors, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Dungeon" : "Jungle"; });

} // namespace
