// An enemy's lives: the per-life reset, chasing, turning, its body, the attack decisions, drops,
// death and the boss paths.
#include <cmath>

#include "EnemyFixture.h"
#include "engine/physics/CircleShape.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/hud/HealthBar.h"
#include "game/run/MenuComplete.h"

namespace enemy_test {
namespace {

// The hero and the run get one tick before each test body, so an enemy spawned there meets objects
// that have already had their first frame.
class EnemyLife : public EnemyFixture {
  protected:
    void SetUp() override {
        MakeHero();
        MakeRun();
        Tick();
    }
};

TEST(DropTable, BandsAtLuckZeroAndShiftedByLuck) {
    using game::DropKind;
    const struct {
        double r, luck;
        DropKind kind;
    } cases[] = {
        {0.0, 0, DropKind::Meat},    {0.01, 0, DropKind::Meat},      {0.011, 0, DropKind::ExpBig},
        {0.05, 0, DropKind::ExpBig}, {0.06, 0, DropKind::ExpMedium}, {0.1, 0, DropKind::ExpMedium},
        {0.3, 0, DropKind::None},    {0.4999, 0, DropKind::None},    {0.5, 0, DropKind::Exp},
        {1.0, 0, DropKind::Exp},     {0.14, 0.1, DropKind::ExpBig},  {0.19, 0.1, DropKind::ExpMedium},
        {0.55, 0.1, DropKind::None}, {0.6, 0.1, DropKind::Exp},      {0.005, 0.5, DropKind::Meat},
    };
    for (const auto& c : cases)
        EXPECT_EQ(game::PickDrop(c.r, c.luck), c.kind) << "r " << c.r << " luck " << c.luck;
}

TEST_F(EnemyLife, KillsDropAtMostOneGemAndBossesAlwaysTheirChest) {
    Entity* mob = EnemyTemplate([](Enemy& e) { e.canDropChest = false; });
    for (int i = 0; i < 40; ++i) {
        Enemy* e = Spawn(mob, {8, static_cast<float>(i)});
        // The count is read right before and right after the killing hit with no tick between, so
        // the difference belongs to this one death.
        const int before = DropCount();
        e->TakeDamge(100);
        EXPECT_LE(DropCount() - before, 1);
    }
    // A single kill may drop nothing, so whether gems fall at all is judged over the forty
    // together.
    EXPECT_GT(Count("T_Exp"), 0);
    EXPECT_EQ(Count("T_ChestBoss"), 0);

    Entity* boss = EnemyTemplate([](Enemy& e) { e.isBoss = true; });
    for (int i = 0; i < 10; ++i) {
        // The bosses are cloned directly instead of going through Spawn, so the test hands each
        // one its target and run itself, then gives it a first frame before the hit.
        Entity* copy = world.Clone(boss, {-8, static_cast<float>(i), 0}, Quat::Identity());
        auto* e = copy->Get<Enemy>();
        e->target = hero;
        e->gm = gm;
        Tick();
        e->TakeDamge(100);
        Tick();
    }
    EXPECT_EQ(Count("T_ChestBoss"), 10);
    // Forty mobs and ten bosses, each counted once.
    EXPECT_EQ(gm->enemyDie, 50);
}

TEST_F(EnemyLife, BossTakesTheSharedBarAndIsGoneAtTheEndOfItsDeathFrame) {
    Entity* barObj = world.CreateObject("BossBar");
    // Nothing here links the boss to this bar. The boss has to pick it up during its own first
    // tick.
    barObj->SetTag("HealthBar_Boss");
    auto* bar = barObj->Add<game::HealthBar>();
    bar->slider = barObj->Add<UiSlider>();
    Entity* part = world.CreateObject("BarFrame");
    part->Activate(false);
    bar->chill.push_back(part);
    Entity* boss = EnemyTemplate([](Enemy& e) {
        e.isBoss = true;
        e.EnemyName = "Bone Tyrant";
    });
    Entity* copy = world.Clone(boss, {6, 0, 0}, Quat::Identity());
    auto* e = copy->Get<Enemy>();
    // Health is raised before the first tick because the bar takes its maximum from the boss then.
    // The two hits later bring it from 300 to 200 and then below zero.
    e->maxHealth = e->curHealth = 300;
    e->target = hero;
    e->gm = gm;
    Tick();
    EXPECT_EQ(e->healthBar.Get(), bar);
    EXPECT_TRUE(bar->isboss);
    EXPECT_TRUE(part->IsSelfActive());
    EXPECT_FLOAT_EQ(bar->slider->maxValue, 300);
    e->TakeDamge(100);
    EXPECT_FLOAT_EQ(bar->slider->value, 200);
    // The Ref becomes null when the entity is destroyed, so it can still be asked after the last
    // tick. The raw pointers dangle by then and must not be used.
    Ref<Entity> alive = copy;
    e->TakeDamge(250);
    EXPECT_FALSE(part->IsSelfActive()) << "the bar hides on death";
    EXPECT_EQ(Count("T_ChestBoss"), 1);
    Tick();
    EXPECT_FALSE(alive) << "a boss copy is destroyed at the end of the frame it dies in";
}

TEST_F(EnemyLife, FinalBossOpensTheStageCompletePanel) {
    Entity* menuObj = world.CreateObject("MenuComplete");
    auto* menu = menuObj->Add<game::MenuComplete>();
    Entity* panel = world.CreateObject("CompletePanel");
    panel->Activate(false);
    menu->child.push_back(panel);
    menu->gm = gm;
    Entity* boss = EnemyTemplate([](Enemy& e) {
        e.isBoss = true;
        e.isFinalBoss = true;
    });
    auto* e = world.Clone(boss, {6, 0, 0}, Quat::Identity())->Get<Enemy>();
    e->gm = gm;
    Tick();
    // No tick follows the hit: the panel must open and time must stop inside this one call.
    e->TakeDamge(1000);
    EXPECT_TRUE(panel->IsSelfActive());
    EXPECT_EQ(Time::TimeScale(), 0);
}

TEST_F(EnemyLife, ReusedEnemyStartsFullWithoutItsBrokenShield) {
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.maxArmor = 10; });
    // Left of the hero is the side that makes an enemy turn, so there is a flip for the reset to
    // undo.
    Enemy* e = Spawn(tpl, {-6, 0});
    Run(0.6f); // it has turned to face the hero by now
    ASSERT_TRUE(e->isFlipped);
    // The first hit breaks the shield of 10. The second, at 80, exceeds the 50 health whatever the
    // first one left.
    e->TakeDamge(12);
    e->TakeDamge(80);
    ASSERT_TRUE(e->isDead);
    Run(0.6f);
    ASSERT_FALSE(e->entity().IsSelfActive());
    // Scale and rotation are already back while the copy lies in the pool, before it is taken
    // again.
    EXPECT_EQ(e->transform().LocalScale(), (Vec3{-1, 1, 1}));
    EXPECT_EQ(e->transform().LocalRotation(), Quat::Identity());

    // No tick runs between this spawn and the checks, so health, tag and flags must be reset by
    // the time Spawn returns. The shield stays gone although maxArmor is still 10.
    Enemy* again = Spawn(tpl, {8, 0});
    ASSERT_EQ(again, e) << "the pool hands the same copy out again";
    EXPECT_FLOAT_EQ(e->curHealth, 50);
    EXPECT_LE(e->curArmor, 0);
    EXPECT_EQ(e->entity().Tag(), "Enemy");
    EXPECT_FALSE(e->isDead);
    EXPECT_FALSE(e->isFlipped);
    Tick();
    e->TakeDamge(5);
    EXPECT_FLOAT_EQ(e->curHealth, 45) << "hits go straight to health in the second life";
}

TEST_F(EnemyLife, AddsItselfAFrozenBodyWhenItHasNone) {
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.mass = 3; });
    // A destroyed component goes at the end of the frame, so a tick must pass before the template
    // is really without a body.
    world.Destroy(tpl->Get<Body>());
    Tick();
    ASSERT_EQ(tpl->Get<Body>(), nullptr);
    Enemy* e = Spawn(tpl, {8, 0});
    Body* body = e->rb.Get();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->freezeRotation) << "or collisions set enemies spinning";
    EXPECT_EQ(body->gravityScale, 0);
    EXPECT_EQ(body->mass, 3);
}

TEST_F(EnemyLife, ChasesAtItsSpeedAndStopsAtItsStopDistance) {
    Entity* tpl = EnemyTemplate([](Enemy& e) {
        e.speed = e.maxSpeed = 2;
        e.stopDistance = 1.5f;
    });
    Enemy* e = Spawn(tpl, {10, 0});
    // Two units a second bring it from 10 to 8 in the first second. The next five seconds would
    // cover 10 units, but only 6.5 remain to the stop distance, so an enemy that failed to stop
    // would be caught.
    Run(1.0f);
    EXPECT_NEAR(e->transform().Position().x, 8, 0.1f);
    EXPECT_NEAR(e->distance, 8, 0.1f);
    Run(5.0f);
    EXPECT_NEAR(e->distance, 1.5f, 0.1f);
}

TEST_F(EnemyLife, AnySpeedAtOrBelowZeroBecomesHalfAUnit) {
    Entity* tpl = EnemyTemplate();
    Enemy* e = Spawn(tpl, {10, 0});
    Tick();
    // Unchecked, a speed of zero would leave the enemy standing and a negative one would send it
    // away from the hero.
    for (float s : {0.0f, -1.0f}) {
        e->speed = s;
        world.Tick(0.001f); // shorter than the effect check, so only the frame step acts
        EXPECT_FLOAT_EQ(e->speed, 0.5f) << s;
    }
}

TEST_F(EnemyLife, TurnsToFaceTheHeroEveryHalfSecond) {
    // At this speed the enemies barely move, so sides change only when the test moves one.
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.speed = e.maxSpeed = 0.01f; });
    Enemy* left = Spawn(tpl, {-5, 0});
    Enemy* right = Spawn(tpl, {5, 0});
    Tick();
    EXPECT_TRUE(left->isFlipped);
    EXPECT_FALSE(right->isFlipped);
    // Turning about y sends local z backwards, and the z scale of -1 sends it forward again, so
    // child objects keep their depth.
    EXPECT_FLOAT_EQ(left->transform().LocalScale().z, -1);
    EXPECT_NEAR(left->transform().Right().x, -1, 1e-4f) << "turned 180 degrees about y";
    left->transform().SetPosition({5, 3, 0});
    Run(0.3f);
    EXPECT_TRUE(left->isFlipped) << "turning waits for the next half-second check";
    Run(0.3f);
    EXPECT_FALSE(left->isFlipped);
    EXPECT_FLOAT_EQ(left->transform().LocalScale().z, 1);
}

TEST_F(EnemyLife, ContactHurtsTheHeroOncePerTouch) {
    Entity* tpl = EnemyTemplate([](Enemy& e) {
        e.damage = 7;
        // The stop distance is shorter than the reach of the two bodies, so the enemy touches the
        // hero before it would halt. It arrives within the first second and keeps pressing for the
        // rest.
        e.stopDistance = 0.1f;
        e.speed = e.maxSpeed = 3;
    });
    Spawn(tpl, {3, 0});
    Run(2.0f);
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth - 7) << "pressing against the hero is one contact";
}

TEST_F(EnemyLife, MeleeAttackTriggersOnlyInReachAndRestartsTheTimer) {
    Entity* tpl = EnemyTemplate([](Enemy& e) {
        e.speed = e.maxSpeed = 0.01f;
        e.stopDistance = 2;
        e.startTimeAttack = 1;
    });
    Enemy* far = Spawn(tpl, {6, 0});
    Enemy* near = Spawn(tpl, {1.5f, 0});
    Tick();
    // The animator may already have used up the trigger within this tick, so either the state or
    // the pending trigger proves the attack.
    EXPECT_TRUE(near->ani->IsInState("Attack") || near->ani->IsTriggerSet("Attack"));
    EXPECT_NEAR(near->timeAttack, 1, 0.05f);
    EXPECT_FALSE(far->ani->IsTriggerSet("Attack"));
    EXPECT_TRUE(far->ani->IsInState("Walk"));
}

TEST_F(EnemyLife, AttackRangeLaunchesAPooledShotAtTheHero) {
    Entity* shotTpl = ShotTemplate();
    Entity* tpl = EnemyTemplate([&](Enemy& e) {
        e.damage = 9;
        e.attackRange = true;
        e.projectile = shotTpl;
    });
    Enemy* e = Spawn(tpl, {0, 6});
    Tick();
    e->AttackRange();
    Entity* shot = nullptr;
    // AttackRange hands nothing back, so the shot is looked up among the active roots. Copies
    // lying unused in the pool are inactive and are passed over.
    for (Entity* root : world.Roots())
        if (root->Get<game::Bullet_enemy>() && root->IsSelfActive()) shot = root;
    ASSERT_NE(shot, nullptr);
    auto* b = shot->Get<game::Bullet_enemy>();
    EXPECT_EQ(b->damage, 9);
    const Vec2 v = b->rb->Velocity();
    EXPECT_NEAR(v.x, 0, 1e-4f);
    EXPECT_NEAR(v.y, -10, 1e-4f);
    // Straight down is -90 degrees, which reads back as 270.
    EXPECT_NEAR(shot->transform.EulerAngles().z, 270, 0.01f);
    Run(0.3f);
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth) << "3 of the 5.5 units to the hero's edge";
    Run(0.4f);
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth - 9);
    EXPECT_FALSE(shot->IsSelfActive()) << "back in the pool on impact";
}

TEST_F(EnemyLife, SpawnBulletCopiesAShotAimedAtTheHerosPositionAndRestartsTheTimer) {
    Entity* shotTpl = world.CreateTemplate("Arrow");
    shotTpl->Add<game::Bullet_enemy>();
    Entity* tpl = EnemyTemplate([&](Enemy& e) {
        e.damage = 4;
        e.projectile2 = shotTpl;
        e.startTimeAttack = 2.5f;
    });
    Enemy* e = Spawn(tpl, {5, 5});
    // The hero leaves the origin so that an aim left at zero cannot pass for a correct one.
    hero->transform.SetPosition({1, 2, 0});
    Tick();
    e->SpawnBullet();
    // No tick has passed since the call, so the timer must hold the full interval exactly.
    EXPECT_FLOAT_EQ(e->timeAttack, 2.5f);
    game::Bullet_enemy* b = nullptr;
    for (Entity* root : world.Roots())
        if (auto* c = root->Get<game::Bullet_enemy>()) b = c;
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(b->entity().IsPooled());
    EXPECT_EQ(b->damage, 4);
    EXPECT_EQ(b->target, (Vec3{1, 2, 0}));
}

} // namespace
} // namespace enemy_test
