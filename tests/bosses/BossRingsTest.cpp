// Rings of skill objects: Death's scythes and the Wedingo's slashes, their spacing, their damage and
// their flight.
#include <algorithm>
#include <set>

#include "BossFixture.h"
#include "game/bosses/Boss_Wedingo.h"
#include "game/bosses/Boss_Wedingo_Slash_Skill.h"
#include "game/bosses/Skill_Boss_Death.h"
#include "game/bosses/Skill_Boss_LuoiHai.h"

namespace boss_test {
namespace {

// World angles as whole degrees. The remainder folds 359.7, which rounds to 360, onto 0, and the
// multiset keeps duplicates, so two objects sharing an angle fail the comparison.
std::multiset<int> Angles(const std::vector<Entity*>& objects) {
    std::multiset<int> out;
    for (Entity* go : objects)
        out.insert(static_cast<int>(std::lround(AngleZ(*go))) % 360);
    return out;
}

template <class T> std::vector<Entity*> Objects(const std::vector<T*>& cs) {
    std::vector<Entity*> out;
    for (T* c : cs)
        out.push_back(&c->entity());
    return out;
}

// The boss sits at the origin with its own timer far off, so the slashes that appear are those a
// test casts. The slash template is kept for tests that take one straight from the pool.
class WedingoRings : public BossFixture {
  protected:
    void SetUp() override {
        MakeHero({30, 30}); // out of the way of the slashes
        MakeRun();
        slash = SkillTemplate<game::Boss_Wedingo_Slash_Skill>();
        Entity* tpl = BossTemplate(15);
        auto* w = tpl->Add<game::Boss_Wedingo>();
        w->projectile = slash;
        w->cd_Skill = w->cd_Start_Skill = 100; // the tests cast by hand
        boss = Spawn(tpl, {0, 0});
        wedingo = boss->Get<game::Boss_Wedingo>();
        Tick();
    }
    Entity* slash = nullptr;
    Enemy* boss = nullptr;
    game::Boss_Wedingo* wedingo = nullptr;
};

// Health of 501 and 500 pins the switch: exactly half already counts as low. A step of 60 gives 0,
// 60 ... 300, six slashes; a step of 30 gives twelve. The damage is an integer division, 15 / 2 =
// 7.
TEST_F(WedingoRings, SixSlashesAboveHalfTwelveAtHalfEachWithHalfTheDamage) {
    const struct {
        float health;
        int step;
    } cases[] = {{1000, 60}, {501, 60}, {500, 30}, {100, 30}};
    for (const auto& c : cases) {
        boss->curHealth = c.health;
        wedingo->Skill1();
        const auto slashes = Live<game::Boss_Wedingo_Slash_Skill>();
        std::multiset<int> expected;
        for (int a = 0; a < 360; a += c.step)
            expected.insert(a);
        EXPECT_EQ(Angles(Objects(slashes)), expected) << "health " << c.health;
        for (auto* s : slashes)
            EXPECT_EQ(s->damage, 7) << "15 / 2";
        // Clears the ring, so the next case finds only its own slashes.
        for (auto* s : slashes)
            world.pool().Return(&s->entity());
    }
}

// Two waves of six, at 0 and 0.3 s. At 0.4 s the younger wave is only about 0.1 s old, yet already
// more than 0.5 units out.
TEST_F(WedingoRings, WavesComeApartAndSlashesFlyOutAndExpire) {
    wedingo->countSkill = 2;
    wedingo->Skill1();
    EXPECT_EQ(Live<game::Boss_Wedingo_Slash_Skill>().size(), 6u);
    Run(0.2f);
    EXPECT_EQ(Live<game::Boss_Wedingo_Slash_Skill>().size(), 6u) << "the second wave waits 0.3 s";
    Run(0.2f);
    EXPECT_EQ(Live<game::Boss_Wedingo_Slash_Skill>().size(), 12u);
    for (auto* s : Live<game::Boss_Wedingo_Slash_Skill>()) {
        const Vec3 p = s->transform().Position();
        EXPECT_GT(p.xy().Length(), 0.5f) << "moving out along its own axis";
    }
    // The second wave is the last to go: it is about 0.1 s old here, so 7.2 s more takes it past
    // its 7 s.
    Run(7.2f);
    EXPECT_TRUE(Live<game::Boss_Wedingo_Slash_Skill>().empty()) << "back in the pool after 7 s";
    // A second pool life expires too.
    wedingo->Skill1();
    // The second wave starts at 0.3 s and lives 7 s, so it is gone by 7.3 s.
    Run(7.5f);
    EXPECT_TRUE(Live<game::Boss_Wedingo_Slash_Skill>().empty());
}

TEST_F(WedingoRings, TheTimerRaisesTheSkillTrigger) {
    auto* animator = boss->Get<Animator>();
    // Works on a copy, so the extra trigger reaches this boss's animator and not the controller it
    // was given at first.
    auto c = std::make_shared<AnimatorController>(*animator->Controller());
    c->AddTrigger("Skill");
    animator->SetController(c);
    Tick();
    wedingo->cd_Skill = 0.05f;
    Tick(3);
    EXPECT_TRUE(animator->IsTriggerSet("Skill"));
    EXPECT_NEAR(wedingo->cd_Skill, wedingo->cd_Start_Skill, 0.05f);
    EXPECT_TRUE(Live<game::Boss_Wedingo_Slash_Skill>().empty()) << "the clip casts, not the timer";
}

// With no rotation a slash flies along +x, so one placed three units to the left runs into the
// hero. Only about 1.4 s pass before the last check, far less than its 7 s of life, so it is the
// hit that sent it back.
TEST_F(WedingoRings, ASlashHurtsTheHeroOnceAndGoesBack) {
    game::Boss_Wedingo_Slash_Skill* s = nullptr;
    const float lost = Lost([&] {
        Entity* go = world.pool().Take(slash, hero->transform.Position() + Vec3{-3, 0, 0}, Quat::Identity());
        s = go->Get<game::Boss_Wedingo_Slash_Skill>();
        s->damage = 7;
        Run(0.4f);
    });
    EXPECT_FLOAT_EQ(lost, 7);
    EXPECT_FALSE(s->entity().IsActiveInTree());
}

// rangeCirle is the angle between neighbouring scythes: 90 makes a ring of 360 / 90 = 4. The timer
// is set far off, so the tests decide when a ring starts.
class DeathScythes : public BossFixture {
  protected:
    void SetUp() override {
        MakeHero({30, 30});
        MakeRun();
        scythe = SkillTemplate<game::Skill_Boss_LuoiHai>();
        Entity* tpl = BossTemplate(15);
        auto* d = tpl->Add<game::Skill_Boss_Death>();
        d->projectile = scythe;
        d->cd_Skill = d->cd_Start_Skill = 100;
        d->rangeCirle = 90;
        boss = Spawn(tpl, {0, 0});
        death = boss->Get<game::Skill_Boss_Death>();
        Tick();
    }
    Entity* scythe = nullptr;
    Enemy* boss = nullptr;
    game::Skill_Boss_Death* death = nullptr;
};

// Scythes leave at 0, 0.2, 0.4 and 0.6 s. At 0.81 s there are still four, as the ring is complete
// and no fifth follows.
TEST_F(DeathScythes, OneScytheEveryFifthOfASecondRoundTheRing) {
    death->Skill1();
    EXPECT_EQ(Live<game::Skill_Boss_LuoiHai>().size(), 1u);
    Run(0.21f);
    EXPECT_EQ(Live<game::Skill_Boss_LuoiHai>().size(), 2u);
    Run(0.6f);
    const auto scythes = Live<game::Skill_Boss_LuoiHai>();
    ASSERT_EQ(scythes.size(), 4u);
    for (auto* s : scythes)
        EXPECT_EQ(s->damage, 7);
    // Each flew out along its spoke: 0, 90, 180, 270 degrees.
    std::multiset<int> dirs;
    for (auto* s : scythes) {
        const Vec2 p = s->transform().Position().xy();
        // atan2 gives negative angles below the x axis; adding 360 before the remainder turns -90
        // into 270 and keeps 0 at 0.
        dirs.insert(static_cast<int>(std::lround(std::atan2(p.y, p.x) * kRad2Deg + 360)) % 360);
    }
    EXPECT_EQ(dirs, (std::multiset<int>{0, 90, 180, 270}));
}

// At half health the boss overwrites rangeCirle with 30, so a ring has twelve scythes, the last at
// 11 * 0.2 = 2.2 s. The field is not put back by healing, so the second ring has twelve as well.
TEST_F(DeathScythes, AtHalfHealthTheRingTightensForGood) {
    boss->curHealth = 500;
    death->Skill1();
    Run(2.5f);
    EXPECT_EQ(Live<game::Skill_Boss_LuoiHai>().size(), 12u);
    EXPECT_EQ(death->rangeCirle, 30);
    boss->curHealth = 1000;
    for (auto* s : Live<game::Skill_Boss_LuoiHai>())
        world.pool().Return(&s->entity());
    death->Skill1();
    Run(2.5f);
    EXPECT_EQ(Live<game::Skill_Boss_LuoiHai>().size(), 12u) << "healed, it keeps the tight ring";
}

// Runs the same timeline twice through the pool, because the spin flag and the clocks must start
// afresh in each life. The four waits add up to 31 s, just past the 30 s a scythe lives.
TEST_F(DeathScythes, StraightForThreeSecondsThenSpinsAndExpiresEachLife) {
    for (int life = 0; life < 2; ++life) {
        Entity* go = world.pool().Take(scythe, {0, 0, 0}, Quat::Identity());
        auto* s = go->Get<game::Skill_Boss_LuoiHai>();
        Run(2.9f);
        EXPECT_FALSE(s->canattack) << "life " << life;
        EXPECT_NEAR(go->transform.Position().x, 29, 0.3f) << "10 units a second along +x";
        EXPECT_NEAR(go->transform.Position().y, 0, 0.01f);
        Run(0.2f);
        EXPECT_TRUE(s->canattack) << "life " << life;
        const Vec3 a = go->transform.Position();
        Run(0.9f); // 360 degrees of spin: a tight loop back near where it started spinning
        EXPECT_LT((go->transform.Position() - a).Length(), 1.5f);
        Run(27);
        EXPECT_FALSE(go->IsActiveInTree()) << "back in the pool after 30 s, life " << life;
        EXPECT_FALSE(s->canattack);
    }
}

// The spin turns the scythe to its own angle, which starts at 0 whatever way it was launched.
TEST_F(DeathScythes, TheSpinStartsFromAngleZeroNotFromTheLaunchAngle) {
    // Launched at 90 degrees so that the scythe's own angle, rotz, and its launch angle differ.
    Entity* go = world.pool().Take(scythe, {0, 0, 0}, Quat::Euler(0, 0, 90));
    auto* s = go->Get<game::Skill_Boss_LuoiHai>();
    EXPECT_FLOAT_EQ(s->rotz, 0);
    // Stops on the frame that sets canattack, when the scythe has not turned yet. The next tick
    // makes the first step of 400 degrees a second and replaces the launch angle instead of adding
    // to it.
    for (int i = 0; i < 400 && !s->canattack; ++i)
        Tick();
    EXPECT_NEAR(AngleZ(*go), 90, 0.01f) << "straight out along its launch angle until then";
    Tick();
    EXPECT_NEAR(s->rotz, 400 * kFrame, 1e-3f);
    EXPECT_NEAR(AngleZ(*go), s->rotz, 0.01f);
}

TEST_F(DeathScythes, AScytheHurtsTheHeroAndGoesBackAtOnce) {
    Entity* go = nullptr;
    const float lost = Lost([&] {
        go = world.pool().Take(scythe, hero->transform.Position() + Vec3{-2, 0, 0}, Quat::Identity());
        go->Get<game::Skill_Boss_LuoiHai>()->damage = 7;
        Run(0.4f);
    });
    EXPECT_FLOAT_EQ(lost, 7);
    EXPECT_FALSE(go->IsActiveInTree());
    // The damage of 7 from the last life must not carry over to a scythe taken anew.
    EXPECT_EQ(world.pool().Take(scythe, {0, 0, 0}, Quat::Identity())->Get<game::Skill_Boss_LuoiHai>()->damage,
              0)
        << "a new life starts harmless until the boss sets it";
}

} // namespace
} // namespace boss_test
