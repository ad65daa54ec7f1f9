// The dungeon director's schedule on a fast-forwarded clock: spawn points over the run, the sliding
// mix, the ranged window, the rings of 50, the exploding enemy and the bosses.
#include "DirectorFixture.h"
#include "game/maps/MapGround.h"

namespace spawn_test {
namespace {

// Runs game::Test_SpawnManager through half an hour of game time and counts what it brings by tag.
// Each test gets a director from Dungeon(), puts in the templates it needs before the first frame
// runs Start, then uses RunTo to stop just before and just after a scheduled moment. The clock
// only goes forward within a test, so its stops must rise. Cap 0 holds back the regular bursts,
// which leaves rings, ranged enemies and bosses to be counted alone. Mix() and Active() turn the
// director's lists back into indices that the tables can state.
class DungeonScheduleTest : public DirectorFixture {
  protected:
    /// A director that never bursts (cap 0) with 12 spare points and 17 plain kinds.
    game::Test_SpawnManager* Dungeon(int32_t cap = 0) {
        // The lists are filled after Add but before the next frame, because that is when Start
        // runs and reads what the scene would have given.
        auto* d = Director<game::Test_SpawnManager>(cap);
        d->mobs = Plains("Mob", 17);
        d->spawnPoint = Points(12);
        return d;
    }
    /// Indices into `spawnPoint` of the active points.
    static std::vector<int> Active(const game::Test_SpawnManager& d) {
        // The result follows the order of the active list, not of the spare list, so comparing it
        // also checks the order in which the points open.
        std::vector<int> out;
        for (const auto& p : d.spawnpoints)
            for (size_t i = 0; i < d.spawnPoint.size(); ++i)
                if (d.spawnPoint[i] == p) out.push_back(static_cast<int>(i));
        return out;
    }
};

TEST_F(DungeonScheduleTest, SpawnPointsOpenOverTheRunAndBurstsGrowWithThem) {
    auto* d = Dungeon();
    // Each row lists all points active from that minute on. Each later row keeps the earlier
    // points and adds one at the end, from 6 at the start to 12 at minute 22.
    const struct {
        float minute;
        std::vector<int> active;
    } rows[] = {{0, {0, 5, 2, 3, 6, 9}},
                {5, {0, 5, 2, 3, 6, 9, 4}},
                {7, {0, 5, 2, 3, 6, 9, 4, 1}},
                {9, {0, 5, 2, 3, 6, 9, 4, 1, 7}},
                {12, {0, 5, 2, 3, 6, 9, 4, 1, 7, 8}},
                {18, {0, 5, 2, 3, 6, 9, 4, 1, 7, 8, 10}},
                {22, {0, 5, 2, 3, 6, 9, 4, 1, 7, 8, 10, 11}}};
    Tick();
    std::vector<int> before;
    for (const auto& row : rows) {
        // The first row has no earlier list to compare with, and its "just before" time would be
        // negative.
        if (row.minute > 0) {
            RunTo(row.minute * 60 - 0.5);
            EXPECT_EQ(Active(*d), before) << "just before minute " << row.minute;
        }
        // Half a second on either side pins the change to its minute: for minute 5 the old list
        // must hold at 299.5 s and the new one at 300.5 s.
        RunTo(row.minute * 60 + 0.5);
        EXPECT_EQ(Active(*d), row.active) << "at minute " << row.minute;
        before = row.active;
    }
    // From now on a burst brings 12.
    d->StartTimeSpawn = 100;
    // The next burst is due at once and the one after it is 100 s away, so only one burst falls
    // into the 1.5 s that follow.
    d->timeSpawn = 0;
    d->MaxEnemyPC = 1000;
    const int mobs = [&] {
        int n = 0;
        // All 17 kinds are summed, since a burst draws from the current mix. At minute 22 that is
        // kinds 10 to 14, so a count of Mob0 alone would miss it.
        for (int i = 0; i < 17; ++i)
            n += Count(("Mob" + std::to_string(i)).c_str());
        return n;
    }();
    EXPECT_EQ(mobs, 0);
    RunTo(world.time().time + 1.5, 0.02f);
    int after = 0;
    for (int i = 0; i < 17; ++i)
        after += Count(("Mob" + std::to_string(i)).c_str());
    EXPECT_EQ(after, 12);
}

TEST_F(DungeonScheduleTest, FirstBurstBringsSixWithNoScenePoints) {
    auto* d = Dungeon(1000);
    // The long interval again leaves a single burst in the window. In the first minute the mix
    // holds only kind 0, so counting Mob0 counts the whole burst.
    d->StartTimeSpawn = 100;
    RunTo(1.5, 0.02f);
    EXPECT_EQ(Count("Mob0"), 6);
}

// A mix and the minute it starts. The indices are compared in order, so they must stand as the
// director lists them.
struct MixRow {
    float minute;
    std::vector<int> mix;
};
// Minutes without a row keep the mix of the row before: {1, 2, 3, 4} from minute 4 must still
// stand at 359.5 s, just before minute 6. From minute 6 the window is five kinds wide and moves up
// by one kind a row, until minute 28 adds kind 16 without dropping kind 11.
const MixRow kDungeonMix[] = {
    {0, {0}},
    {1, {0, 1}},
    {2, {0, 1, 2}},
    {3, {0, 1, 2, 3}},
    {4, {1, 2, 3, 4}},
    {6, {1, 2, 3, 4, 5}},
    {8, {2, 3, 4, 5, 6}},
    {9, {3, 4, 5, 6, 7}},
    {11, {4, 5, 6, 7, 8}},
    {12, {5, 6, 7, 8, 9}},
    {14, {6, 7, 8, 9, 10}},
    {16, {7, 8, 9, 10, 11}},
    {17, {8, 9, 10, 11, 12}},
    {19, {9, 10, 11, 12, 13}},
    {22, {10, 11, 12, 13, 14}},
    {26, {11, 12, 13, 14, 15}},
    {28, {11, 12, 13, 14, 15, 16}},
};

TEST_F(DungeonScheduleTest, MixSlidesAlongTheKinds) {
    auto* d = Dungeon();
    Tick();
    std::vector<int> before;
    for (const MixRow& row : kDungeonMix) {
        if (row.minute > 0) {
            RunTo(row.minute * 60 - 0.5);
            EXPECT_EQ(Mix(*d), before) << "just before minute " << row.minute;
        }
        RunTo(row.minute * 60 + 0.5);
        EXPECT_EQ(Mix(*d), row.mix) << "at minute " << row.minute;
        before = row.mix;
    }
}

TEST_F(DungeonScheduleTest, RangedOnlyBetweenMinuteOneAndEleven) {
    auto* d = Dungeon();
    d->mobsRange = {Plain("Ranged")};
    StartAndRunTo(59.5, 0.25f);
    EXPECT_EQ(Count("Ranged"), 0);
    RunTo(61, 0.25f);
    EXPECT_TRUE(d->canSpawnEnemyRange);
    RunTo(659.5, 0.25f);
    const int window = Count("Ranged");
    // The bounds lie 60 either side of the average, so that chance has room while a doubled or
    // halved rate still fails.
    EXPECT_GT(window, 120); // 0.3 a second for 600 s: 180 on average
    EXPECT_LT(window, 240);
    RunTo(661);
    EXPECT_FALSE(d->canSpawnEnemyRange);
    // Counted anew after the window has closed, because one more may come between 659.5 s and
    // minute 11.
    const int closed = Count("Ranged");
    RunTo(1500);
    EXPECT_EQ(Count("Ranged"), closed);
}

TEST_F(DungeonScheduleTest, RingsOfFiftyAtRadiusNineteenIgnoringTheCap) {
    auto* d = Dungeon();
    d->multi_1 = Plain("Ring");
    // Away from the origin, so that a ring laid around the world's centre instead of the hero
    // would fail.
    hero->transform.SetPosition({2, -3, 0});
    StartAndRunTo(299.9);
    EXPECT_EQ(Count("Ring"), 0);
    RunTo(300.1, 0.02f);
    EXPECT_EQ(Count("Ring"), 50);
    RunTo(1199.9);
    // Five single rings by now, 5 x 50 = 250. The next three checks follow the minute-20 event:
    // rings at 1200 s and 0.4 s later make 350, and the third one 400.
    EXPECT_EQ(Count("Ring"), 250);
    RunTo(1200.5, 0.02f);
    EXPECT_EQ(Count("Ring"), 350) << "two rings 0.4 s apart";
    RunTo(1200.85, 0.02f);
    EXPECT_EQ(Count("Ring"), 400) << "the minute-20 event brings 150 in 0.8 s";
    std::vector<Entity*> ring;
    world.FindAllByTag("Ring", ring);
    const Vec2 centre = hero->transform.Position().xy();
    // Entries 250 to 299 are the first ring of the minute-20 event. This needs FindAllByTag to
    // list the enemies in the order they came, and a hero who has not moved since.
    for (size_t i = 250; i < 300; ++i) {
        const Vec2 offset = ring[i]->transform.Position().xy() - centre;
        EXPECT_NEAR(offset.Length(), 19, 1e-3);
        const float angle = std::atan2(offset.y, offset.x);
        // The step is 2 pi / 50. Enemy 40 stands at 5.027 rad, which the remainder turns into
        // -1.257 to match the range of atan2. The second remainder, below, keeps a pair on either
        // side of pi from looking a full turn apart.
        const float expected = std::remainder(static_cast<float>(i - 250) * 0.12566361f, 2 * kPi);
        EXPECT_NEAR(std::remainder(angle - expected, 2 * kPi), 0, 1e-3) << "ring enemy " << i - 250;
        EXPECT_EQ(ring[i]->transform.Position().z, 0);
    }
    RunTo(1860);
    // 700 in all: the 400 counted so far and 300 more by minute 31.
    EXPECT_EQ(Count("Ring"), 250 + 150 * 3);
}

TEST_F(DungeonScheduleTest, RingSpotsInAWallMoveInTowardsTheHero) {
    auto* d = Dungeon();
    d->multi_1 = Plain("Ring");
    // Open ground within 16 units of the origin on the right; wall beyond.
    auto* ground = world.CreateObject("Ground")->Add<game::MapGround>();
    ground->grid.width = 60;
    ground->grid.height = 60;
    ground->grid.origin = {-30, -30};
    ground->grid.blocked.assign(3600, 0);
    // Column 46 starts at x = -30 + 46 = 16, and cells are stored row by row, hence j * 60 + i.
    for (int j = 0; j < 60; ++j)
        for (int i = 46; i < 60; ++i)
            ground->grid.blocked[static_cast<size_t>(j * 60 + i)] = 1;
    d->ground = ground;
    StartAndRunTo(300.1);
    std::vector<Entity*> ring;
    world.FindAllByTag("Ring", ring);
    ASSERT_EQ(ring.size(), 50u);
    for (Entity* go : ring) {
        const Vec2 p = go->transform.Position().xy();
        EXPECT_TRUE(ground->IsOpen(p, 0.5f)) << p.x << ", " << p.y;
        // Measured from the origin, where the hero stands here: a spot may move inwards but never
        // outwards.
        EXPECT_LE(p.Length(), 19.0f + 1e-3f);
    }
    // The first spot lies at angle 0, so it would be at x = 19, inside the wall. With 0.5 of
    // clearance the last open place before x = 16 is 15.5.
    EXPECT_NEAR(ring[0]->transform.Position().x, 15.5f, 0.51f) << "slid in along its ray";
}

TEST_F(DungeonScheduleTest, ExplodingEnemyNeverBeforeTenMinutes) {
    auto* d = Dungeon();
    d->Explode = Plain("Boom");
    d->spawnpoints = Points(2);
    StartAndRunTo(600);
    EXPECT_EQ(Count("Boom"), 0);
    RunTo(1800);
    // 0.02 a second for 1200 s: 24 on average.
    EXPECT_GT(Count("Boom"), 10);
    EXPECT_LT(Count("Boom"), 45);
}

TEST_F(DungeonScheduleTest, HalfHourBossOfALevelTwentyHeroHasAMillionHealthAndItsOwnDamage) {
    auto* d = Dungeon();
    // Damages run from 70 to 75, so the value read at the end tells which template the boss came
    // from.
    for (int i = 0; i < 6; ++i)
        d->boss.emplace_back(EnemyTemplate([i](Enemy& e) {
            e.isBoss = true;
            e.damage = 70 + i;
        }));
    HeroLevel(20);
    StartAndRunTo(30 * 60 - 1);
    // Set one second before the boss is due, since its speed depends on the hero's: 6 gives the
    // 5.5 expected below.
    war->speed = war->maxSpeed = 6;
    RunTo(30 * 60 + 0.1, 0.02f);
    // The field holds the latest boss. By minute 30 that is the sixth, with damage 70 + 5 = 75.
    ASSERT_NE(d->e.Get(), nullptr);
    EXPECT_FLOAT_EQ(d->e->maxHealth, 1000000);
    EXPECT_FLOAT_EQ(d->e->maxSpeed, 5.5f);
    EXPECT_EQ(d->e->damage, 75) << "the dungeon's bosses keep their template damage";
    EXPECT_EQ(d->tally.bossesMet, 6);
}

TEST_F(DungeonScheduleTest, DebugControlTakesTheDummyAtTheFirstPoint) {
    auto* d = Dungeon();
    d->debug = Plain("Dummy");
    // Start has to run before the operation is called.
    Tick();
    EXPECT_TRUE(d->CallOperation("DebugEnemy"));
    ASSERT_EQ(Count("Dummy"), 1);
    EXPECT_EQ(world.FindByTag("Dummy")->transform.Position(), d->spawnPoint[0]->transform.Position());
}

} // namespace
} // namespace spawn_test
