// The hero's nearest-enemy search, the attack timer and the in-reach area.
#include "AttackFixture.h"

using namespace attack_test;

namespace {

class Targeting : public AttackFixture {
  protected:
    /// A hero at the origin with range 10 that cannot fire (no class flag): only the search runs.
    Warrior* Searcher() {
        Warrior* w = MakeHero(-1, {}, [](Warrior& h) { h.range = 10; });
        Tick();
        return w;
    }
};

} // namespace

TEST_F(Targeting, NearestTaggedEnemyWithinRange) {
    struct Case {
        const char* what;
        std::vector<Vec3> enemies;
        int expected; // index into enemies, -1 = none
    };
    const Case cases[] = {
        {"nearest of three", {{6, 0, 0}, {0, 3, 0}, {-5, 0, 0}}, 1},
        {"equal distances keep the first found", {{0, 4, 0}, {4, 0, 0}, {-4, 0, 0}}, 0},
        {"exactly at range", {{10, 0, 0}}, 0},
        {"just beyond range", {{10.01f, 0, 0}}, -1},
        {"depth counts", {{0, 6, 0}, {5, 0, 4}}, 0},
        {"a nearer one beyond range hides none", {{12, 0, 0}, {11, 0, 0}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Warrior* w = Searcher();
        std::vector<Entity*> marks;
        for (Vec3 p : c.enemies)
            marks.push_back(Marker(world, p));
        w->UpdateTarget();
        EXPECT_EQ(w->target.Get(), c.expected < 0 ? nullptr : marks[static_cast<size_t>(c.expected)]);
        EXPECT_EQ(w->enemies.size(), c.enemies.size());
        for (Entity* m : marks)
            world.Destroy(m);
        world.Destroy(hero);
        Tick();
    }
}

TEST_F(Targeting, OtherTagsAndInactiveObjectsAreNotFound) {
    Warrior* w = Searcher();
    Marker(world, {1, 0, 0}, "Die");
    Marker(world, {2, 0, 0})->Activate(false);
    Entity* live = Marker(world, {5, 0, 0});
    w->UpdateTarget();
    EXPECT_EQ(w->target.Get(), live);
}

TEST_F(Targeting, WithNoTaggedEnemyTheOldTargetStays) {
    Warrior* w = Searcher();
    Entity* e = Marker(world, {3, 0, 0});
    w->UpdateTarget();
    ASSERT_EQ(w->target.Get(), e);
    e->SetTag("Die"); // died: the index has no "Enemy" left
    w->UpdateTarget();
    EXPECT_EQ(w->target.Get(), e);
    EXPECT_TRUE(w->enemies.empty());
    // Any enemy at all, even out of range, ends that.
    Marker(world, {30, 0, 0});
    w->UpdateTarget();
    EXPECT_EQ(w->target.Get(), nullptr);
}

TEST_F(Targeting, SearchRunsEveryTenthOfASecond) {
    Warrior* w = Searcher();
    Entity* e = Marker(world, {3, 0, 0});
    EXPECT_EQ(w->target.Get(), nullptr); // the first search ran before the enemy existed
    Tick(4);                             // 0.08 s
    EXPECT_EQ(w->target.Get(), nullptr);
    Tick(2);
    EXPECT_EQ(w->target.Get(), e);
}

TEST_F(Targeting, SearchDoesNotAllocateOnceGrown) {
    Warrior* w = Searcher();
    for (int i = 0; i < 50; ++i)
        Marker(world, {static_cast<float>(i % 7), static_cast<float>(i / 7), 0});
    w->UpdateTarget();
    const auto* data = w->enemies.data();
    for (int i = 0; i < 20; ++i)
        w->UpdateTarget();
    EXPECT_EQ(w->enemies.data(), data);
    EXPECT_EQ(w->enemies.size(), 50u);
}

// A killed enemy goes back to the pool but its transform stays where it fell: the hero keeps
// shooting at that spot while it is in range and no other enemy is tagged.
TEST_F(Targeting, DeadTargetIsStillAttackedWhileInRange) {
    const char* arrow = content::attack_names::kArrow;
    Warrior* w = MakeHero(kArcher, {}, [](Warrior& h) { h.range = 10; });
    game::Enemy* e = MakeEnemy({{4, 0}, 10}); // the first arrow kills it
    Tick();                                   // search and first volley
    ASSERT_EQ(w->target.Get(), &e->entity());
    Run(1.0f);
    ASSERT_TRUE(e->isDead);
    ASSERT_FALSE(e->entity().IsActiveInTree());
    Run(1.5f); // t = 2.52: volleys at 0.02, 1.22 and 2.42, none back in the pool yet
    EXPECT_EQ(w->target.Get(), &e->entity());
    const std::vector<Entity*> shots = Copies(arrow);
    ASSERT_EQ(shots.size(), 3u);
    EXPECT_NEAR(shots.back()->Get<Body>()->Velocity().x, 15, 1e-3f);

    // Out of range: no more shots, and the timer runs on below zero.
    e->entity().transform.SetPosition({11, 0, 0});
    Run(1.5f);
    EXPECT_EQ(Copies(arrow).size(), 3u);
    EXPECT_LT(w->timeBtwShots, -0.2f);
}

TEST_F(Targeting, FirstVolleyInTheFirstFrameTheTargetIsInReach) {
    Warrior* w = MakeHero(kArcher, {}, [](Warrior& h) { h.range = 10; });
    // A target the search keeps although it is out of reach: dead, with no other enemy tagged.
    Entity* far = Marker(world, {14, 0, 0}, "Die");
    Tick();
    w->target = far;
    Run(3);
    EXPECT_NEAR(w->timeBtwShots, -3, 0.05f);
    EXPECT_TRUE(Copies(content::attack_names::kArrow).empty());
    far->transform.SetPosition({9, 0, 0});
    Tick();
    EXPECT_EQ(Copies(content::attack_names::kArrow).size(), 1u);
    EXPECT_NEAR(w->timeBtwShots, 1.2f - kFrame, 1e-4f);
}

TEST_F(Targeting, WithoutTargetTheAttackFrameDoesNothing) {
    Warrior* w = Searcher();
    w->isWarrior = true;
    w->timeBtwShots = 0.5f;
    Tick(10);
    EXPECT_EQ(w->target.Get(), nullptr);
    EXPECT_FLOAT_EQ(w->timeBtwShots, 0.5f); // nothing ran, not even the timer
    EXPECT_TRUE(Copies(content::attack_names::kSlash).empty());
}

TEST_F(Targeting, NoClassFlagFiresNothingButKeepsTheTarget) {
    Warrior* w = Searcher();
    Entity* e = Marker(world, {2, 0, 0});
    Tick(6);
    EXPECT_EQ(w->target.Get(), e);
    EXPECT_EQ(world.pool().CreatedCount(), 0u);
    EXPECT_FLOAT_EQ(w->timeBtwShots, 0);
}

// The in-reach area lists enemies by contact, independently of the search.
TEST_F(Targeting, AreaListsEnemiesOnEntryAndDropsThemOnExit) {
    MakeHero(-1);
    game::Enemy* a = MakeEnemy({{3, 0}});
    Tick(2);
    game::Enemy* b = MakeEnemy({{0, 4}});
    MakeEnemy({{20, 0}});
    Tick(2);
    ASSERT_EQ(area->Enemies.size(), 2u);
    EXPECT_EQ(area->Enemies[0].Get(), &a->entity());
    EXPECT_EQ(area->Enemies[1].Get(), &b->entity());
    EXPECT_EQ(war->TargetTemp(5, 0), 2);
    EXPECT_EQ(war->TargetTemp(1, 0), 1);

    // A death inside the area: re-tagged, then back to the pool, which ends its contact.
    a->TakeDamge(5000);
    ASSERT_TRUE(a->entity().HasTag("Die"));
    Run(0.6f);
    ASSERT_EQ(area->Enemies.size(), 1u);
    EXPECT_EQ(area->Enemies[0].Get(), &b->entity());

    b->entity().transform.SetPosition({30, 0, 0});
    Tick(2);
    EXPECT_TRUE(area->Enemies.empty());
    EXPECT_EQ(war->TargetTemp(3, 0), 0);
}

TEST_F(Targeting, AreaIgnoresOtherTagsAndPrunesDestroyedEntries) {
    MakeHero(-1);
    game::Enemy* dead = MakeEnemy({{2, 0}});
    dead->entity().SetTag("Die");
    Tick(2);
    EXPECT_TRUE(area->Enemies.empty());

    // Entries are appended without a check; destroyed ones go at the next pruning.
    Entity* ghost = world.CreateObject("Gone");
    area->Enemies.emplace_back(ghost);
    area->Enemies.emplace_back(ghost);
    world.Destroy(ghost);
    Tick();
    ASSERT_EQ(area->Enemies.size(), 2u);
    Run(1);
    EXPECT_TRUE(area->Enemies.empty());
}
