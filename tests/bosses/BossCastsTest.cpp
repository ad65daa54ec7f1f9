// The bosses' other casts: ghost swords, roots, the heal, summons, the teleport and the body hitbox.
#include <set>

#include "BossFixture.h"
#include "game/bosses/BossSummon.h"
#include "game/bosses/Boss_Death.h"
#include "game/bosses/Boss_GoblinKing.h"
#include "game/bosses/Boss_Leaf.h"
#include "game/bosses/Boss_Leaf_Skill_Roots.h"
#include "game/bosses/Boss_Vengeful.h"
#include "game/bosses/Skil_Boss.h"
#include "game/bosses/Skill_Boss_Vengeful.h"
#include "game/bosses/Skill_Red_Death.h"

namespace boss_test {
namespace {

// The hero stands at the origin, so a boss's position is also its offset from the hero, and
// landing spots can be compared with zero.
class BossCasts : public BossFixture {
  protected:
    void SetUp() override {
        MakeHero({0, 0});
        MakeRun();
        Tick();
    }
    // Adds B to a fresh template and runs `configure` on that template before the spawn, so the
    // live boss starts with those values. The pointer returned belongs to the spawned copy. The
    // tick gets the first frame over with, so a test can lower curHealth afterwards without the
    // start-up filling it again.
    template <class B> B* SpawnWith(Vec2 at, const std::function<void(B&)>& configure = {}) {
        Entity* tpl = BossTemplate(15);
        B* b = tpl->Add<B>();
        if (configure) configure(*b);
        Enemy* e = Spawn(tpl, at);
        Tick();
        return e->entity().Get<B>();
    }
    static Enemy& BossOf(Component& c) { return *c.entity().Get<Enemy>(); }
};

// 400 of 1000 health selects the stronger cast. Its ten swords appear at 0, 0.05 ... 0.45 s, so
// all are out after 0.53 s, and they then leave one at a time, 0.2 s apart.
TEST_F(BossCasts, GhostSwordsAtFortyPercentComeTenLaunchFasterAndTheAttackSpeedsUp) {
    Entity* sword = SkillTemplate<game::Skill_Boss_Vengeful>();
    auto* v = SpawnWith<game::Boss_Vengeful>({6, 0}, [&](game::Boss_Vengeful& b) { b.projectile = sword; });
    Enemy& boss = BossOf(*v);
    boss.curHealth = 400;
    v->SKill_Boss_Vengeful();
    EXPECT_EQ(Live<game::Skill_Boss_Vengeful>().size(), 1u);
    Run(0.03f);
    EXPECT_EQ(Live<game::Skill_Boss_Vengeful>().size(), 1u) << "0.05 s apart";
    Run(0.5f);
    auto swords = Live<game::Skill_Boss_Vengeful>();
    ASSERT_EQ(swords.size(), 10u);
    EXPECT_EQ(v->CountSword, 10);
    for (auto* s : swords)
        EXPECT_EQ(s->damage, 15);
    EXPECT_FLOAT_EQ(boss.startTimeAttack, 5);
    // Counts the swords already launched and checks the speed and flags of each one on every call;
    // swords still circling are skipped.
    auto launched = [&] {
        int n = 0;
        for (auto* s : Live<game::Skill_Boss_Vengeful>()) {
            if (!s->canattack) continue;
            ++n;
            EXPECT_FLOAT_EQ(s->speed, 40);
            EXPECT_FALSE(s->canmove);
        }
        return n;
    };
    // Steps frame by frame to the first launch, so the waits below are measured from it: one sword
    // at 0.1 s, two at 0.25 s.
    for (int i = 0; i < 20 && launched() == 0; ++i)
        Tick();
    Run(0.1f);
    EXPECT_EQ(launched(), 1);
    Run(0.15f);
    EXPECT_EQ(launched(), 2) << "the next 0.2 s later";
    // The tenth sword leaves 9 * 0.2 = 1.8 s after the first, well inside the 2.75 s that have
    // passed by now.
    Run(2.5f);
    EXPECT_TRUE(v->slot_swords.empty());
}

// At full health the cast has five swords. After 0.12 s those of 0, 0.05 and 0.10 s are out, each
// 1.5 units from the boss at (6, 0).
TEST_F(BossCasts, AboveHalfFiveSwordsCircleHarmlesslyThenFlyToTheHerosSpot) {
    Entity* sword = SkillTemplate<game::Skill_Boss_Vengeful>();
    auto* v = SpawnWith<game::Boss_Vengeful>({6, 0}, [&](game::Boss_Vengeful& b) { b.projectile = sword; });
    v->SKill_Boss_Vengeful();
    Run(0.12f);
    auto swords = Live<game::Skill_Boss_Vengeful>();
    ASSERT_EQ(swords.size(), 3u);
    for (auto* s : swords) {
        auto* col = s->entity().Get<CircleShape>();
        EXPECT_TRUE(s->col.Get() == nullptr || !col->Enabled()) << "circling swords do not hurt";
        EXPECT_NEAR((s->transform().Position() - Vec3{6, 0, 0}).Length(), 1.5f, 0.05f);
    }
    const float before = war->curHealth;
    // Long enough for the whole cast to launch and land, yet short of the time at which the first
    // landed sword disappears.
    Run(3.0f);
    swords = Live<game::Skill_Boss_Vengeful>();
    ASSERT_EQ(swords.size(), 5u);
    for (auto* s : swords) {
        EXPECT_FLOAT_EQ(s->speed, 25);
        EXPECT_NEAR(s->transform().Position().xy().Length(), 0, 1e-3f) << "landed where the hero stood";
        EXPECT_FALSE(s->rotation);
    }
    EXPECT_LT(war->curHealth, before) << "the hero stood still";
    Run(3.5f);
    EXPECT_TRUE(Live<game::Skill_Boss_Vengeful>().empty()) << "gone 3.3 s after landing";
}

// Returns the boss between the first and second launch: the four swords still circling must vanish
// with it, while the one in flight stays.
TEST_F(BossCasts, ABossGoneMidCastTakesItsCirclingSwordsWithIt) {
    Entity* sword = SkillTemplate<game::Skill_Boss_Vengeful>();
    auto* v = SpawnWith<game::Boss_Vengeful>({6, 0}, [&](game::Boss_Vengeful& b) { b.projectile = sword; });
    v->SKill_Boss_Vengeful();
    Run(0.5f);
    ASSERT_EQ(Live<game::Skill_Boss_Vengeful>().size(), 5u);
    // Index 0 is the sword that appeared first and so launches first; its canmove turns false on
    // launch. The limit of 40 ticks keeps a sword that never launches from hanging the test.
    for (int i = 0; i < 40 && Live<game::Skill_Boss_Vengeful>()[0]->canmove; ++i)
        Tick();
    world.pool().Return(&v->entity());
    Tick();
    const auto left = Live<game::Skill_Boss_Vengeful>();
    for (auto* s : left)
        EXPECT_TRUE(s->canattack) << "only launched swords fly on";
    EXPECT_EQ(left.size(), 1u);
}

// A cast that ends with nobody to aim at drops its swords, so the next cast launches only its own.
TEST_F(BossCasts, GhostSwordsWithNoTargetAtLaunchAreDropped) {
    Entity* sword = SkillTemplate<game::Skill_Boss_Vengeful>();
    auto* v = SpawnWith<game::Boss_Vengeful>({6, 0}, [&](game::Boss_Vengeful& b) { b.projectile = sword; });
    Enemy& boss = BossOf(*v);
    // Kept so that the same target can be given back for the second cast.
    Ref<Entity> hero = boss.target;
    v->SKill_Boss_Vengeful();
    // Cleared after the cast has begun, so the swords are raised as usual and the target is
    // missing only when they should launch.
    boss.target = nullptr;
    Run(5);
    EXPECT_TRUE(Live<game::Skill_Boss_Vengeful>().empty());
    EXPECT_TRUE(v->slot_swords.empty());
    boss.target = hero;
    v->SKill_Boss_Vengeful();
    Run(0.5f);
    // Five again, not ten: nothing of the first cast may be left in slot_swords to be launched
    // along with the second.
    EXPECT_EQ(Live<game::Skill_Boss_Vengeful>().size(), 5u);
    Run(2);
    for (auto* s : Live<game::Skill_Boss_Vengeful>())
        EXPECT_TRUE(s->canattack);
}

// With the timer at 0, one tick must set it back to startTimeAttack. The tolerance allows for a
// frame of countdown after the restart.
TEST_F(BossCasts, TheSwordTimerRaisesAttackAndRestarts) {
    auto* v = SpawnWith<game::Boss_Vengeful>({20, 0});
    Enemy& boss = BossOf(*v);
    boss.startTimeAttack = 3;
    boss.timeAttack = 0;
    Tick();
    EXPECT_NEAR(boss.timeAttack, 3, 0.05f);
}

// Casts forty roots by hand and follows them from marker to burst. The markers share the skill tag
// but lack the roots component, so Live does not count them as roots.
TEST_F(BossCasts, RootsBurstHalfASecondAfterTheirMarkersNearTheHero) {
    Entity* marker = world.CreateTemplate("Marker");
    marker->SetTag(kSkillTag);
    Entity* roots = SkillTemplate<game::Boss_Leaf_Skill_Roots>(0.8f);
    // A fixed seed makes the scattered spots, and with them the hit on the hero, the same in every
    // run.
    world.random().Seed(7);
    auto* leaf = SpawnWith<game::Boss_Leaf>({5, 0}, [&](game::Boss_Leaf& b) {
        b.rangeSkill = marker;
        b.Skill1 = roots;
        b.countSkill1 = 40;
        b.startTimeSkill1 = 5;
        b.timeSkill1 = 100; // cast by hand
    });
    float lost = Lost([&] {
        leaf->SpawnSkill_1();
        ASSERT_EQ(leaf->targetTemp.size(), 40u);
        // Spots lie on whole units from -5 to 4 on each axis round the hero, who is at the origin.
        for (const Vec3& p : leaf->targetTemp) {
            EXPECT_TRUE(p.x >= -5 && p.x <= 4 && p.x == std::floor(p.x)) << p.x;
            EXPECT_TRUE(p.y >= -5 && p.y <= 4 && p.y == std::floor(p.y)) << p.y;
        }
        EXPECT_TRUE(Live<game::Boss_Leaf_Skill_Roots>().empty()) << "only the markers yet";
        Run(0.45f);
        EXPECT_TRUE(Live<game::Boss_Leaf_Skill_Roots>().empty());
        Run(0.1f);
        const auto burst = Live<game::Boss_Leaf_Skill_Roots>();
        ASSERT_EQ(burst.size(), 40u);
        for (auto* r : burst)
            EXPECT_EQ(r->Damage, 15);
        // Gives the new roots two frames to touch the hero before Lost reads the health.
        Tick(2);
    });
    EXPECT_FLOAT_EQ(lost, 15) << "forty roots round the hero: some are under it, one hit per grace period";
    // 0.45 + 0.1 s and two ticks inside the lambda, then the 1 s that Lost waits, make about 1.6
    // s, so the timer reads about 3.4.
    EXPECT_NEAR(leaf->timeSkill1, leaf->startTimeSkill1 - 1.6f, 0.05f) << "restarted by the cast, 1.6 s ago";
    Live<game::Boss_Leaf_Skill_Roots>()[0]->DestroyGameobjet();
    EXPECT_EQ(Live<game::Boss_Leaf_Skill_Roots>().size(), 39u);
}

// The two distances bracket the reach, which lies between 14 and 16 units. A speed of 0.01 keeps
// the boss practically in place, and the raised trigger stands for the cast.
TEST_F(BossCasts, RootsAreCastOnlyAtAHeroInReach) {
    auto controller = BasicController();
    controller->AddTrigger("Skill1");
    const struct {
        float x;
        bool cast;
    } cases[] = {{14, true}, {16, false}};
    for (const auto& c : cases) {
        Entity* tpl = EnemyTemplate([](Enemy& e) { e.speed = e.maxSpeed = 0.01f; }, controller);
        tpl->Add<game::Boss_Leaf>()->timeSkill1 = 0;
        Enemy* e = Spawn(tpl, {c.x, 0});
        Tick(2);
        EXPECT_EQ(e->Get<Animator>()->IsTriggerSet("Skill1"), c.cast) << "x " << c.x;
    }
}

// Walks the health across the limit of 250: 300 does nothing, 200 raises the Regen flag, and the
// heal adds a quarter of the maximum, 200 + 250 = 450. Health of 100 then has to wait until the 10
// s cool-down is over.
TEST_F(BossCasts, TheGoblinKingHealsAQuarterOnceBelowAQuarterAndAfterItsCoolDown) {
    auto controller = BasicController();
    controller->AddBool("Regen");
    Entity* tpl = EnemyTemplate(
        [](Enemy& e) {
            e.maxHealth = e.curHealth = 1000;
            e.speed = e.maxSpeed = 0.01f;
        },
        controller);
    tpl->Add<game::Boss_GoblinKing>()->starttime_regen = 10;
    Enemy* boss = Spawn(tpl, {20, 0});
    Tick();
    auto* king = boss->Get<game::Boss_GoblinKing>();
    auto* animator = boss->Get<Animator>();
    boss->curHealth = 300;
    Tick();
    EXPECT_FALSE(animator->GetBool("Regen")) << "25% or more: no drink";
    boss->curHealth = 200;
    Tick();
    EXPECT_TRUE(animator->GetBool("Regen"));
    // Called by hand, since this controller has no drinking clip to do it. It heals and also
    // lowers the flag.
    king->Regen();
    EXPECT_FLOAT_EQ(boss->curHealth, 450);
    EXPECT_FALSE(animator->GetBool("Regen"));
    boss->curHealth = 100;
    Run(9.5f);
    EXPECT_FALSE(animator->GetBool("Regen")) << "cooling down";
    Run(0.6f);
    EXPECT_TRUE(animator->GetBool("Regen"));
}

// The minion template carries the skill tag, but its copies are looked up as "Enemy", so the count
// also depends on the tag being changed when they are summoned.
TEST_F(BossCasts, TheRedDeathSummonsOneOrTwoThatGoForTheHero) {
    Entity* minion = EnemyTemplate([](Enemy& e) { e.speed = e.maxSpeed = 3; });
    minion->SetTag(kSkillTag);
    minion->Add<game::BossSummon>();
    auto* red = SpawnWith<game::Skill_Red_Death>({10, 0}, [&](game::Skill_Red_Death& s) {
        s.enemy = minion;
        s.startTimeSkill = s.timeSkill = 100;
    });
    Enemy& boss = BossOf(*red);
    // Asking for BossSummon leaves the boss itself out of the count, and the activity check leaves
    // out pooled copies.
    auto summoned = [&] {
        std::vector<Entity*> all;
        world.FindAllByTag("Enemy", all);
        int n = 0;
        for (Entity* go : all)
            if (go->IsActiveInTree() && go->Get<game::BossSummon>()) ++n;
        return n;
    };
    // Exactly half health still summons one; only below it come two. The minions stay alive
    // between cases, so the running total goes 1, 2, 4.
    const struct {
        float health;
        int count;
    } cases[] = {{1000, 1}, {500, 1}, {499, 2}};
    int total = 0;
    for (const auto& c : cases) {
        boss.curHealth = c.health;
        // Starts a cast at once; the long startTimeSkill keeps a second one from following within
        // the 1.2 s.
        red->timeSkill = 0;
        Run(1.2f);
        total += c.count;
        EXPECT_EQ(red->countEnemy, c.count) << "health " << c.health;
        EXPECT_EQ(summoned(), total) << "health " << c.health;
    }
    std::vector<Entity*> all;
    world.FindAllByTag("Enemy", all);
    for (Entity* go : all)
        if (go->Get<game::BossSummon>()) {
            EXPECT_EQ(go->Get<Enemy>()->target.Get(), hero);
        }
}

// Adds the two teleport triggers to the basic controller and spawns a boss that is due to
// teleport. The teleport takes its time from the boss's own timers, not from clips.
class DeathTeleport : public BossCasts {
  protected:
    std::shared_ptr<AnimatorController> TeleController() {
        auto c = BasicController();
        c->AddTrigger("Tele_In");
        c->AddTrigger("Tele_Out");
        return c;
    }
    // Every call builds a new template. timeTele is cleared on the live copy after the spawn,
    // because a new life begins with it at startTimeTele.
    game::Boss_Death* SpawnDeath(Vec2 at) {
        tpl = EnemyTemplate([](Enemy& e) { e.speed = e.maxSpeed = 0.01f; }, TeleController());
        auto* d = tpl->Add<game::Boss_Death>();
        d->startTimeTele = 5;
        Enemy* e = Spawn(tpl, at);
        e->Get<game::Boss_Death>()->timeTele = 0; // the tests want it at once
        Tick();
        return e->Get<game::Boss_Death>();
    }
    Entity* tpl = nullptr; ///< of the last SpawnDeath
};

// First a boss inside the 8 units that must stay, then 24 seeds of a distant one. Each axis lands
// on 9 or -1 independently of the other, which gives the four corners in the final set.
TEST_F(DeathTeleport, OnlyFromFarAwayAndItLandsNineOrOneOffOnEachAxis) {
    game::Boss_Death* near = SpawnDeath({7.5f, 0});
    Run(1.5f);
    EXPECT_NEAR(near->transform().Position().x, 7.5f, 0.1f) << "within 8 units it walks";
    world.pool().Return(&near->entity());

    std::set<std::pair<int, int>> offsets;
    for (int seed = 1; seed <= 24; ++seed) {
        world.random().Seed(seed);
        game::Boss_Death* d = SpawnDeath({20, 20});
        Enemy& boss = BossOf(*d);
        Tick();
        EXPECT_FALSE(boss.canmove);
        EXPECT_FALSE(boss.canattack);
        // By 1.1 s the boss has already moved but is still frozen; by 1.4 s it is free again, with
        // its timer restarted.
        Run(1.1f);
        const Vec3 p = d->transform().Position();
        // Rounding absorbs the tiny distance walked at a speed of 0.01.
        offsets.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
        EXPECT_FALSE(boss.canmove) << "still appearing";
        Run(0.3f);
        EXPECT_TRUE(boss.canmove);
        EXPECT_TRUE(boss.canattack);
        EXPECT_NEAR(d->timeTele, 5, 0.1f);
        world.pool().Return(&d->entity());
    }
    EXPECT_EQ(offsets, (std::set<std::pair<int, int>>{{9, 9}, {9, -1}, {-1, 9}, {-1, -1}}));
}

// Returning the boss halfway leaves canmove and canattack false, so the next life has to reset
// them. Taking from the same template gives back the same copy, which is why `d` and `boss` can
// still be read.
TEST_F(DeathTeleport, ABossGoneMidTeleportComesBackFreeToMoveAndWaitsItsInterval) {
    game::Boss_Death* d = SpawnDeath({20, 0});
    Enemy& boss = BossOf(*d);
    Tick();
    ASSERT_FALSE(boss.canmove);
    Entity* go = &d->entity();
    world.pool().Return(go);
    world.pool().Take(tpl, {20, 0, 0}, Quat::Identity());
    ASSERT_TRUE(go->IsActiveInTree()) << "the same copy again";
    EXPECT_TRUE(boss.canmove);
    EXPECT_TRUE(boss.canattack);
    EXPECT_FLOAT_EQ(d->timeTele, 5);
}

TEST_F(DeathTeleport, RaisesTheVanishAndAppearTriggers) {
    game::Boss_Death* d = SpawnDeath({20, 0});
    auto* animator = d->entity().Get<Animator>();
    Tick();
    EXPECT_TRUE(animator->IsTriggerSet("Tele_In"));
    // Falls between the reappearance and the end of the freeze, when the second trigger has been
    // raised.
    Run(1.35f);
    EXPECT_TRUE(animator->IsTriggerSet("Tele_Out"));
}

// The hitbox is a child sensor with no damage of its own. Its radius of 1.5 covers the hero one
// unit away, so the 15 lost must come from the boss.
TEST_F(BossCasts, TheBodyHitboxPassesTheBossDamageAndRestartsItsAttack) {
    Entity* tpl = BossTemplate(15);
    Entity* box = world.CreateObject("Hitbox", tpl);
    auto* c = box->Add<CircleShape>();
    c->isSensor = true;
    c->radius = 1.5f;
    c->layer = Layer("EnemyProjectile");
    box->Add<game::Skil_Boss>();
    Enemy* boss = nullptr;
    const float lost = Lost([&] {
        boss = Spawn(tpl, {1, 0});
        boss->startTimeAttack = 2;
        // Starting from 0 makes the restart visible: three ticks after the spawn the timer is
        // still close to the full 2 s.
        boss->timeAttack = 0;
        Tick(3);
        EXPECT_GT(boss->timeAttack, 1.9f);
    });
    EXPECT_FLOAT_EQ(lost, 15);
    EXPECT_EQ(boss->entity().FindInChildren<game::Skil_Boss>()->war.Get(), war);
}

} // namespace
} // namespace boss_test
