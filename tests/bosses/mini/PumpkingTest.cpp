// Pumpking: the nightmare (blind hero, faster boss) and the throw-and-teleport chain.
#include "MiniBossFixture.h"
#include "game/bosses/mini/Pumpking_Movement.h"
#include "game/bosses/mini/ShadowBullet.h"
#include "game/enemies/Bullet_enemy.h"

namespace miniboss_test {
namespace {

class Pumpking : public MiniBossFixture {
  protected:
    // Everything is set on the template before Spawn, and pk is then read from the spawned copy.
    // Intervals of 100 s keep both skills from firing by themselves, so each test starts its own
    // by zeroing a timer or calling the throw.
    void SetUp() override {
        MakeHero({0, 0});
        MakeRun();
        shot = ShotTemplate(true, 2);
        shot->Get<game::Bullet_enemy>()->timeDestroy = 4;
        Entity* tpl = BossTemplate(15);
        // The boss's normal speed comes from this value: the first test expects baseSpeed 2 and
        // nightmareSpeed 2 x 1.5 = 3.
        tpl->Get<Enemy>()->maxSpeed = 2;
        auto* p = tpl->Add<game::Pumpking_Movement>();
        p->projectile = shot;
        p->skill1_CD = p->skill1_StartCD = 100;
        p->nightmareCD = p->nightmare_StartCD = 100;
        boss = Spawn(tpl, {8, 0});
        pk = boss->entity().Get<game::Pumpking_Movement>();
        Tick();
    }
    Entity* shot = nullptr;
    Enemy* boss = nullptr;
    game::Pumpking_Movement* pk = nullptr;
};

TEST_F(Pumpking, BlindsTheHeroAndRunsHalfAgainAsFastUntilTheHeroSeesAgain) {
    EXPECT_FLOAT_EQ(pk->baseSpeed, 2);
    EXPECT_FLOAT_EQ(pk->nightmareSpeed, 3);
    pk->nightmareCD = 0;
    Tick(2);
    EXPECT_TRUE(heroEffect->isBlinded);
    EXPECT_TRUE(pk->NightmareMode);
    EXPECT_FLOAT_EQ(boss->maxSpeed, 3);
    EXPECT_GT(pk->nightmareCD, 99) << "the next blind waits a whole interval";
    Run(10.5f);
    EXPECT_FALSE(heroEffect->isBlinded);
    EXPECT_FALSE(pk->NightmareMode);
    EXPECT_FLOAT_EQ(boss->maxSpeed, 2);
}

TEST_F(Pumpking, TheBulletArcsOntoTheHeroAndTheBossAppearsWhereItFellASecondLater) {
    pk->baseSpeed = 0.01f; // stands still but for the teleport
    // Health before the throw; the loss itself is the difference taken below.
    const float lost = war->curHealth;
    pk->Pumking_Teleport();
    Run(0.6f);
    EXPECT_FLOAT_EQ(lost - war->curHealth, 15) << "the bullet carries the boss's damage";
    EXPECT_TRUE(heroEffect->isBlinded);
    EXPECT_GT(At(*boss).x, 6) << "not before the second is up";
    Run(0.8f);
    EXPECT_GT(At(*boss).x, 4) << "still walking in";
    // Even at the nightmare speed of 3, 0.14 s covers only 0.42 units, so getting from beyond 4 to
    // within 1 of the origin takes the teleport.
    Run(0.14f); // 1.54 s: arc, a second, and the teleport onto the bullet's spot
    EXPECT_LT(std::abs(At(*boss).x), 1.0f);
}

TEST_F(Pumpking, AShadowBulletOnTheGroundLeavesAHoleThatGoesAway) {
    Entity* hole = world.CreateTemplate("Hole");
    hole->SetTag("T_Hole");
    hole->Add<game::Pumpking_Hole>()->timeDestroy = 1;
    // The boss already refers to this shot template, so a part added now is still on the bullet
    // thrown next.
    shot->Add<game::ShadowBullet>()->effectDestroy = hole;
    pk->Pumking_Teleport();
    // Moved after the throw, when the bullet is already bound for the origin.
    hero->transform.SetPosition({0, 10, 0}); // the bullet lands on empty ground
    Run(1.9f);
    EXPECT_EQ(Count("T_Hole"), 0);
    Run(0.2f);
    ASSERT_EQ(Count("T_Hole"), 1);
    // The hole appeared between 1.9 s and 2.1 s, so it is now at least 1.2 s old, past its
    // timeDestroy of 1.
    Run(1.2f);
    std::vector<Entity*> holes;
    world.FindAllByTag("T_Hole", holes);
    // An expired hole may stay in the world as an inactive object, so being inactive is enough.
    // The template carries the same tag and is left out.
    for (Entity* h : holes)
        EXPECT_FALSE(h->IsActiveInTree() && !h->IsTemplate());
}

} // namespace
} // namespace miniboss_test
