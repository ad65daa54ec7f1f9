// The directors as the run scene fills them: every list the schedules index is there, the bosses
// are bosses (bar, chest, one final boss per map, the last of its schedule), and a boss copy takes the
// shared bar with its name.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/PhysicsSetup.h"
#include "content/bosses/BossTemplates.h"
#include "content/enemies/EnemyTemplates.h"
#include "content/hud/RunHud.h"
#include "content/spawning/SpawnDirectors.h"
#include "content/spawning/SpawnTuning.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/ui/UiSlider.h"
#include "engine/ui/UiText.h"
#include "game/enemies/Enemy.h"
#include "game/hud/HealthBar.h"
#include "game/spawning/SpawnRing.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace {

using engine::Entity;

// Fixture with the enemy and boss templates in a world but no art, so a test can add a director as
// the run scene does and check what its lists hold. Most tests only read the filled director; the
// boss bar one also runs a tick.
class DirectorContent : public ::testing::Test {
  protected:
    DirectorContent() {
        content::SetUpPhysicsLayers(phys.Layers());
        // Physics is registered twice: as a system so that world.Tick steps it, and as a service
        // so that objects can look it up.
        world.AddSystem(&phys);
        world.SetService(&phys);
        // Templates come before any director, because AddSpawnDirector and JungleBosses are given
        // only the world to draw them from.
        content::BuildEnemyTemplates(world, nullptr);
        content::BuildBossTemplates(world, nullptr);
        Entity* ringObject = world.CreateObject("Ring");
        ringObject->Activate(false); // as under a hidden map
        ring = ringObject->Add<game::SpawnRing>();
        links.ring = ring;
    }
    // phys and animators are declared after world and so are destroyed before it. The objects must
    // go here, while both still exist.
    ~DirectorContent() override { world.DestroyAllObjects(); }

    // Checks the length first, then that no entry is null. A failed ASSERT leaves only this
    // helper, so the calling test carries on and can report its other lists too.
    static void ExpectAllSet(const std::vector<engine::Ref<Entity>>& list, size_t size, const char* what) {
        ASSERT_EQ(list.size(), size) << what;
        for (size_t i = 0; i < list.size(); ++i)
            EXPECT_NE(list[i].Get(), nullptr) << what << " " << i;
    }
    // Expects the bosses in schedule order, since the final one is recognised by its place: with
    // five bosses, index 4 alone may have isFinalBoss set.
    static void ExpectBosses(const std::vector<engine::Ref<Entity>>& bosses) {
        std::set<std::string> names;
        for (size_t i = 0; i < bosses.size(); ++i) {
            const auto* e = bosses[i]->Get<game::Enemy>();
            // Stops here on a missing component, as the lines below read through the pointer.
            ASSERT_NE(e, nullptr);
            EXPECT_TRUE(e->isBoss);
            EXPECT_EQ(e->isFinalBoss, i + 1 == bosses.size()) << "only the last of the schedule ends the run";
            EXPECT_NE(e->chestBoss.Get(), nullptr);
            EXPECT_FALSE(e->EnemyName.empty());
            names.insert(e->EnemyName);
            EXPECT_EQ(bosses[i]->Tag(), "Enemy");
        }
        EXPECT_EQ(names.size(), bosses.size()) << "each boss has its own name";
    }

    engine::World world;
    // Takes world in its constructor, so it has to be declared after it.
    engine::AnimatorSystem animators{world};
    engine::PhysicsWorld phys;
    game::SpawnRing* ring = nullptr;
    content::DirectorLinks links;
};

TEST_F(DirectorContent, JungleDirectorHasEveryListItsScheduleUses) {
    // Map 2 fills the jungle member of the result and map 1 the dungeon member, so each test reads
    // the one that belongs to its number.
    game::Spawn_Map_Forest* d = content::AddSpawnDirector(world, 2, links).jungle;
    ASSERT_NE(d, nullptr);
    ExpectAllSet(d->mobs, 17, "mobs");
    ExpectAllSet(d->mobsRange, 3, "mobsRange");
    ExpectAllSet(d->boss, 5, "boss");
    ExpectAllSet(d->events, 1, "events");
    EXPECT_FALSE(d->Multi.empty());
    // The list is measured against its own size, so this only looks for null entries. Its length
    // is left free, which is why the line above asks that it not be empty.
    ExpectAllSet(d->Multi, d->Multi.size(), "Multi");
    // The expected count is read from the content table, so adding a ring point there needs no
    // change here.
    ExpectAllSet(d->spawnpoints, std::size(content::kJungleRingPoints), "spawnpoints");
    EXPECT_FALSE(d->canSpawnEnemyRange);
    EXPECT_FLOAT_EQ(d->StartTimeSpawn, 0.5f);
    EXPECT_EQ(d->MaxEnemyPC, content::kJungleDirector.MaxEnemyPC);
    EXPECT_LT(d->MaxEnemyPC, 100) << "the late raise must raise";
    ExpectBosses(d->boss);
    EXPECT_EQ(content::FindSpawnDirector(world), d);
}

TEST_F(DirectorContent, DungeonDirectorHasTwelveDistinctSparePointsAndItsSpecialKinds) {
    game::Test_SpawnManager* d = content::AddSpawnDirector(world, 1, links).dungeon;
    ASSERT_NE(d, nullptr);
    ExpectAllSet(d->mobs, 17, "mobs");
    ExpectAllSet(d->boss, 6, "boss");
    EXPECT_FALSE(d->mobsRange.empty());
    ExpectAllSet(d->spawnPoint, 12, "spawnPoint");
    // ExpectAllSet would accept the same point listed twice; a set drops repeats, so twelve
    // entries left means twelve different points.
    std::set<Entity*> distinct;
    for (const auto& p : d->spawnPoint)
        distinct.insert(p.Get());
    EXPECT_EQ(distinct.size(), 12u);
    EXPECT_TRUE(d->spawnpoints.empty()) << "start-up adds its six";
    // Must hold before the next line reads through it.
    ASSERT_NE(d->Explode.Get(), nullptr);
    EXPECT_TRUE(d->Explode->Get<game::Enemy>()->Suicidal);
    EXPECT_NE(d->multi_1.Get(), nullptr);
    EXPECT_NE(d->debug.Get(), nullptr);
    ExpectBosses(d->boss);
}

TEST_F(DirectorContent, BossCopyTakesTheSharedBarWithItsName) {
    // A hand-made bar with just the pieces the wiring needs: a tagged root, a slider, a name text
    // and one extra part.
    content::RunHudRefs hud;
    Entity* bar = world.CreateObject("BossBar");
    bar->SetTag("HealthBar_Boss");
    hud.bossBar = bar;
    hud.bossSlider = world.CreateObject("Slider", bar)->Add<engine::UiSlider>();
    hud.bossName = world.CreateObject("Name", bar)->Add<engine::UiText>();
    Entity* part = world.CreateObject("Frame", bar);
    // Starts switched off, so finding it on at the end shows that the boss turned it on.
    part->Activate(false);
    hud.bossChill = {part};
    // The bar is wired before the boss is cloned, so it is ready when the copy starts up.
    content::WireBossBar(hud);
    Entity* tpl = content::JungleBosses(world).front();
    Entity* boss = world.Clone(tpl, {4, 0, 0}, engine::Quat::Identity());
    // One tick lets the new copy start and claim the bar; the checks after it read the result.
    world.Tick(0.02f);
    auto* healthBar = bar->Get<game::HealthBar>();
    ASSERT_NE(healthBar, nullptr);
    EXPECT_TRUE(healthBar->isboss);
    EXPECT_TRUE(part->IsSelfActive());
    EXPECT_EQ(hud.bossName->text, boss->Get<game::Enemy>()->EnemyName);
    // Name and maximum are compared with the copy's own values after its start, not with the
    // template's.
    EXPECT_FLOAT_EQ(hud.bossSlider->maxValue, boss->Get<game::Enemy>()->maxHealth);
}

} // namespace

namespace {

TEST_F(DirectorContent, SummaryLineCountsWhatTheDirectorBrought) {
    // With no director in the world the summary is empty, not a line of zeros.
    EXPECT_EQ(content::DescribeSpawning(world), "");
    game::SpawnDirector* d = content::AddSpawnDirector(world, 2, links).jungle;
    // Four different numbers, so a swapped field would show. The spawned figure is regular plus
    // special, 100 + 5 = 105, and the two bosses are counted apart from it.
    d->tally.bossesMet = 2;
    d->tally.peakLiving = 41;
    d->tally.regular = 100;
    d->tally.special = 5;
    EXPECT_EQ(content::DescribeSpawning(world), "bosses 2 peak 41 spawned 105");
}

} // namespace
