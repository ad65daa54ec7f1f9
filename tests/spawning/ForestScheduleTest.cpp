// The jungle director's schedule on a fast-forwarded clock: the mix by minute, the ranged phases,
// the bosses with their set-up and escorts, and the caps late in the run and after the continue.
#include "DirectorFixture.h"
#include "game/run/MenuComplete.h"

namespace spawn_test {
namespace {

// Checks game::Spawn_Map_Forest against its timetable by stopping the fast clock around each
// listed minute. Forest() fills the active points directly, and its cap of 0 stops only the
// regular bursts: ranged enemies, bosses and escorts come all the same and can be counted alone.
// ForestBossTest reuses the fixture with one table row for each boss. The check of the caps is a
// template, so that the dungeon's director goes through the same steps.
class ForestScheduleTest : public DirectorFixture {
  protected:
    /// A director that never bursts (cap 0) over four points, with 17 plain kinds.
    game::Spawn_Map_Forest* Forest() {
        auto* d = Director<game::Spawn_Map_Forest>(0);
        d->mobs = Plains("Mob", 17);
        d->spawnpoints = Points(4);
        return d;
    }

    // Runs a director with no kinds and no points past minute 30 and then through a continue. The
    // three pairs of caps all differ (500 and 400 from the scene, 100 and 50 late, 300 and 150
    // after the continue), so each check shows which step set them last.
    template <class D> void CapsLateAndAfterTheContinue(D* d) {
        d->MaxEnemyPC = 500;
        d->MaxEnemyMobile = 400;
        d->spawnpoints = {};
        Tick();
        RunTo(1799);
        EXPECT_EQ(d->MaxEnemyPC, 500);
        RunTo(1801);
        EXPECT_EQ(d->MaxEnemyPC, 100) << "even when the scene's caps were higher";
        EXPECT_EQ(d->MaxEnemyMobile, 50);
        auto* complete = world.CreateObject("MenuComplete")->Add<game::MenuComplete>();
        // The choice must be made at compile time: the two fields hold different director types,
        // so the branch not taken would not compile for this D.
        if constexpr (std::is_same_v<D, game::Spawn_Map_Forest>)
            complete->spawn_Map_Forest = d;
        else
            complete->test_SpawnManager = d;
        complete->continuee();
        EXPECT_EQ(d->MaxEnemyPC, 300);
        EXPECT_EQ(d->MaxEnemyMobile, 150);
        EXPECT_FALSE(d->canDropChestGold);
    }
};

// A mix and the minute it starts, with the indices in the director's own order.
struct MixRow {
    float minute;
    std::vector<int> mix;
};
// The kinds come in blocks here: the mix grows by one kind at a time, then starts afresh with {5}
// at minute 8 and {10} at minute 16. Minute 22 keeps only kind 13 of the old block and adds 14.
const MixRow kForestMix[] = {
    {0, {0}},
    {1, {0, 1}},
    {2, {0, 1, 2}},
    {4, {0, 1, 2, 3}},
    {6, {0, 1, 2, 3, 4}},
    {8, {5}},
    {9, {5, 6}},
    {11, {5, 6, 7}},
    {12, {5, 6, 7, 8}},
    {14, {5, 6, 7, 8, 9}},
    {16, {10}},
    {17, {10, 11}},
    {18, {10, 11, 12}},
    {19, {10, 11, 12, 13}},
    {22, {13, 14}},
    {26, {13, 14, 15}},
    {29, {13, 14, 15, 16}},
};

TEST_F(ForestScheduleTest, MixChangesOnEachListedMinute) {
    auto* d = Forest();
    Tick();
    std::vector<int> before = {};
    for (const MixRow& row : kForestMix) {
        if (row.minute > 0) {
            RunTo(row.minute * 60 - 0.5);
            EXPECT_EQ(Mix(*d), before) << "just before minute " << row.minute;
        }
        RunTo(row.minute * 60 + 0.5);
        EXPECT_EQ(Mix(*d), row.mix) << "at minute " << row.minute;
        before = row.mix;
    }
    // Eleven minutes past the last row, to show that nothing further is scheduled.
    RunTo(40 * 60);
    EXPECT_EQ(Mix(*d), before) << "the mix stays after minute 29";
}

TEST_F(ForestScheduleTest, RangedPhasesFromMinuteFiveTwentyAndFortyFive) {
    auto* d = Forest();
    d->mobsRange = Plains("Ranged", 3);
    // Quarter-second frames: each 0.5 s chance gets its own frame.
    StartAndRunTo(299.5, 0.25f);
    EXPECT_FALSE(d->canSpawnEnemyRange);
    EXPECT_EQ(Count("Ranged0") + Count("Ranged1") + Count("Ranged2"), 0) << "none before minute 5";
    RunTo(1200.5, 0.25f);
    // Taken just after the first kind's phase ends at minute 20, so the same number must still be
    // found near minute 45.
    const int first = Count("Ranged0");
    // 0.15 every 0.5 s for 900 s: 270 on average.
    EXPECT_GT(first, 200);
    EXPECT_LT(first, 340);
    EXPECT_EQ(Count("Ranged1"), 0);
    RunTo(2699.5, 0.25f);
    EXPECT_EQ(Count("Ranged0"), first) << "from minute 20 only the second kind";
    EXPECT_GT(Count("Ranged1"), 0);
    EXPECT_EQ(Count("Ranged2"), 0);
    // Coarse one-second frames are enough here, as only the arrival of the third kind matters and
    // not its number.
    RunTo(2760);
    EXPECT_GT(Count("Ranged2"), 0);
    EXPECT_EQ(d->mobrange, d->mobsRange[2]);
}

TEST_F(ForestScheduleTest, RangedEnemiesGetReachAndTheHeroButNoLuckOrChestFlag) {
    // Not zero, so that a luck passed on to the enemy would show in the check below.
    war->luck = 0.3f;
    auto* d = Forest();
    Entity* tpl = EnemyTemplate();
    // The same template fills all three places, a real Enemy this time because its fields are
    // read.
    d->mobsRange = {tpl, tpl, tpl};
    StartAndRunTo(330);
    Entity* go = world.FindByTag("Enemy");
    ASSERT_NE(go, nullptr);
    auto* e = go->Get<Enemy>();
    EXPECT_FLOAT_EQ(e->rangeRigi, 30);
    EXPECT_EQ(e->_Warrior.Get(), war);
    EXPECT_FLOAT_EQ(e->luck, 0);
    EXPECT_FALSE(e->canDropChestGold);
}

// What the hero brings (speed and level) and what the boss must then have.
struct BossRow {
    float minute;
    float heroSpeed;
    int heroLevel;
    float speed, health;
    int32_t damage;
};
class ForestBossTest : public ForestScheduleTest, public ::testing::WithParamInterface<BossRow> {};

TEST_P(ForestBossTest, BossTakesHeroSpeedMinusOffsetAndHealthPerLevel) {
    const BossRow& row = GetParam();
    auto* d = Forest();
    for (int i = 0; i < 5; ++i)
        d->boss.emplace_back(EnemyTemplate([](Enemy& e) {
            e.isBoss = true;
            // Health and damage of 1 stand out from the numbers expected, so a template value left
            // in place fails the test.
            e.maxHealth = 1;
            e.damage = 1;
        }));
    HeroLevel(row.heroLevel);
    // Earlier bosses of the schedule have already come by now with whatever speed the hero had;
    // only the one due next is checked.
    StartAndRunTo(row.minute * 60 - 1);
    war->speed = war->maxSpeed = row.heroSpeed;
    RunTo(row.minute * 60 + 0.1, 0.02f);
    game::Enemy* b = d->e.Get();
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->entity().IsPooled()) << "bosses are plain copies";
    EXPECT_FLOAT_EQ(b->maxSpeed, row.speed);
    EXPECT_FLOAT_EQ(b->curHealth, row.health);
    EXPECT_FLOAT_EQ(b->maxHealth, row.health);
    EXPECT_EQ(b->damage, row.damage);
    EXPECT_EQ(b->target.Get(), hero);
    EXPECT_EQ(b->transform().Position().z, 0.0f);
    // Counts the bosses due up to and including this row's: for minute 15 these are 5, 10 and 15,
    // so three.
    int due = 0;
    for (float minute : {5.0f, 10.0f, 15.0f, 20.0f, 30.0f})
        due += minute <= row.minute;
    EXPECT_EQ(d->tally.bossesMet, due);
}

// Speed is the hero's less 3, or less 5 at minute 20: 6 - 3 = 3 in the first row, 6 - 5 = 1 in the
// fourth. Health is an amount for each hero level: 2000, 5000, 10000, 20000 and 70000 by row, so
// minute 5 at level 7 gives 14000 and minute 30 at level 3 gives 210000.
INSTANTIATE_TEST_SUITE_P(Schedule, ForestBossTest,
                         ::testing::Values(BossRow{5, 6, 7, 3, 14000, 50}, BossRow{10, 6, 7, 3, 35000, 100},
                                           BossRow{15, 5, 1, 2, 10000, 150}, BossRow{20, 6, 2, 1, 40000, 200},
                                           BossRow{30, 8, 3, 5, 210000, 400}));

TEST_F(ForestScheduleTest, SlowedHeroMakesABossThatCrawlsAtHalfAUnit) {
    auto* d = Forest();
    for (int i = 0; i < 5; ++i)
        d->boss.emplace_back(EnemyTemplate([](Enemy& e) { e.isBoss = true; }));
    HeroLevel(7);
    StartAndRunTo(599);
    war->speed = war->maxSpeed = 2; // slowed to 2 for the moment the boss comes
    // A little past the minute, so that the boss also gets a frame of its own. The offset of 3
    // gives 2 - 3 = -1, which stays in maxSpeed while speed is raised to 0.5.
    RunTo(600.05, 0.02f);
    ASSERT_NE(d->e.Get(), nullptr);
    EXPECT_FLOAT_EQ(d->e->speed, 0.5f) << "-1 becomes 0.5 at the boss's next frame";
    EXPECT_FLOAT_EQ(d->e->maxSpeed, -1);
}

TEST_F(ForestScheduleTest, EscortsComeWithEachBossIgnoringTheCap) {
    auto* d = Forest();
    // Two kinds, to show that escorts are drawn from the whole list. No boss template is set, so
    // only escorts are counted.
    d->Multi = Plains("Escort", 2);
    auto escorts = [&] { return Count("Escort0") + Count("Escort1"); };
    StartAndRunTo(299.9);
    EXPECT_EQ(escorts(), 0);
    // One escort a frame: the 0.01 s waits are shorter than a frame.
    RunTo(300.12, 0.02f);
    EXPECT_EQ(escorts(), 5);
    EXPECT_GT(Count("Escort0"), 0);
    EXPECT_GT(Count("Escort1"), 0);
    RunTo(30 * 60 - 1);
    // Short frames again: 30 escorts at one a frame need 0.6 s, and this second has about 50
    // frames.
    RunTo(30 * 60 + 1, 0.02f);
    EXPECT_EQ(escorts(), 5 + 10 + 15 + 20 + 30);
}

TEST_F(ForestScheduleTest, CapsAtHalfAnHourAndAfterTheContinue) {
    CapsLateAndAfterTheContinue(Director<game::Spawn_Map_Forest>());
}
TEST_F(ForestScheduleTest, DungeonCapsAtHalfAnHourAndAfterTheContinue) {
    CapsLateAndAfterTheContinue(Director<game::Test_SpawnManager>());
}

} // namespace
} // namespace spawn_test
