// The small components beside the enemy: its shots, the ranged walk, the board swing, the fairy's
// homing shot, the body switches, and the exploding enemy.
#include "EnemyFixture.h"
#include "content/enemies/EnemyAnimations.h"
#include "engine/physics/CircleShape.h"
#include "game/enemies/Bullet_NoTarget.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy_Range.h"
#include "game/enemies/Mob_Board.h"

namespace enemy_test {
namespace {

// Adds Fire to the hero and run of the base fixture, so shots can be tested without an enemy to
// launch them.
class EnemyVariants : public EnemyFixture {
  protected:
    void SetUp() override {
        MakeHero();
        MakeRun();
        Tick();
    }

    /// Launches a shot of `tpl` from `from` straight at the hero, as AttackRange does.
    game::Bullet_enemy* Fire(Entity* tpl, Vec2 from, int32_t damage) {
        Entity* shot = world.pool().Take(tpl, {from.x, from.y, 0}, Quat::Identity());
        auto* b = shot->Get<game::Bullet_enemy>();
        // The damage is set on every launch because a pooled shot still carries its last one.
        b->Damage(damage);
        // Only the direction comes from the distance: from (0, 5) to a hero at the origin it is
        // (0, -1), which is then scaled to the shot's speed.
        b->rb->SetVelocity((hero->transform.Position().xy() - from).Normalized() * b->speed);
        return b;
    }
};

TEST_F(EnemyVariants, ReusedShotCarriesOnlyItsNewShootersDamage) {
    Entity* tpl = ShotTemplate();
    game::Bullet_enemy* first = Fire(tpl, {0, 5}, 12);
    Run(0.6f);
    ASSERT_FALSE(first->entity().IsSelfActive());
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth - 12);
    game::Bullet_enemy* again = Fire(tpl, {5, 0}, 3);
    ASSERT_EQ(again, first) << "the pool hands the same shot out again";
    EXPECT_EQ(again->damage, 3);
    Run(0.6f);
    // The two hits cost 12 and 3. If the new damage were added to the old, the second hit would
    // cost 15 and the total would be 27.
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth - 15);
}

// Both shots land near 0.46 s; the blindness has counted down since.
TEST_F(EnemyVariants, ShadowShotBlindsOnEveryHit) {
    // The shots come from opposite sides and land together. Their 3 s of blindness add up to 6,
    // where a hit that merely restarted the time would leave about 2.86.
    Entity* tpl = ShotTemplate(true, 3);
    Fire(tpl, {0, 5}, 1);
    Fire(tpl, {0, -5}, 1);
    Run(0.6f);
    EXPECT_TRUE(heroEffect->isBlinded);
    EXPECT_NEAR(heroEffect->timeBlinded, 6 - 0.14f, 0.05f) << "two hits, two blindings";
}

TEST_F(EnemyVariants, ShotIgnoresEverythingButTheHero) {
    Entity* tpl = ShotTemplate();
    Entity* crate = world.CreateObject("Crate");
    // The crate stands halfway on the shot's path and covers y from 2 to 3. After 0.3 s at 10
    // units a second the shot has come down to about 2, so it has already met the crate when it is
    // checked.
    crate->transform.SetPosition({0, 2.5f, 0});
    auto* c = crate->Add<CircleShape>();
    c->radius = 0.5f;
    c->layer = Layer("Enemy");
    game::Bullet_enemy* b = Fire(tpl, {0, 5}, 4);
    Run(0.3f);
    EXPECT_TRUE(b->entity().IsSelfActive());
    Run(0.3f);
    EXPECT_FALSE(b->entity().IsSelfActive());
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth - 4);
}

TEST_F(EnemyVariants, RangedMobWalksOnlyBeyondItsStopDistance) {
    auto controller = BasicController();
    controller->AddState("Idle", 1, true);
    Entity* tpl = EnemyTemplate(
        [](Enemy& e) {
            e.attackRange = true;
            e.stopDistance = 6;
            // Almost no speed, so each enemy is still at the distance it was spawned at when the
            // walk is decided.
            e.speed = e.maxSpeed = 0.001f;
        },
        controller);
    tpl->Add<game::Enemy_Range>();
    // The limit itself belongs to standing: 6.0 does not walk, 6.1 does.
    for (const auto& [x, walks] : {std::pair{5.9f, false}, {6.0f, false}, {6.1f, true}, {12.0f, true}}) {
        Enemy* e = Spawn(tpl, {x, 0});
        Tick();
        EXPECT_EQ(e->ani->GetBool("Walk"), walks) << "at " << x;
        // Returning the enemy keeps the earlier cases from standing around in the next one.
        world.pool().Return(&e->entity());
    }
}

TEST_F(EnemyVariants, BoardMobSwingsWithinFourUnits) {
    Entity* tpl = EnemyTemplate([](Enemy& e) {
        e.speed = e.maxSpeed = 0.001f;
        e.startTimeAttack = 100; // keeps the enemy's own attack decision out of it
        // Both enemies are well outside this stop distance, so neither is in reach for an ordinary
        // attack.
        e.stopDistance = 0.5f;
        e.timeAttack = 100;
    });
    tpl->Add<game::Mob_Board>();
    Enemy* near = Spawn(tpl, {3.9f, 0});
    Enemy* far = Spawn(tpl, {4.2f, 0});
    // The timers are set on the live copies too. With 100 s to wait, a swing within two ticks has
    // to come from Mob_Board.
    near->timeAttack = far->timeAttack = 100;
    Tick(2);
    EXPECT_TRUE(near->ani->IsInState("Attack"));
    EXPECT_FALSE(far->ani->IsInState("Attack"));
}

TEST_F(EnemyVariants, FairyShotHomesThenFliesStraightOnceItsTargetIsGone) {
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.speed = e.maxSpeed = 0.001f; });
    Enemy* prey = Spawn(tpl, {0, 20}, false);
    Entity* shotObj = world.CreateObject("FairyShot");
    auto* shot = shotObj->Add<game::Bullet_NoTarget>();
    shot->speed = 5;
    shot->timeDestroy = 3;
    // The shot homes at 5 units a second, so half a second takes it from the origin to y 2.5. One
    // more second without a target takes it to 7.5.
    shot->Seek(&prey->entity());
    Ref<Entity> alive = shotObj;
    Run(0.5f);
    EXPECT_NEAR(shotObj->transform.Position().y, 2.5f, 0.1f);
    EXPECT_NEAR(shotObj->transform.EulerAngles().z, 90, 0.01f) << "points at its target";
    world.Destroy(&prey->entity());
    Run(1.0f);
    EXPECT_NEAR(shotObj->transform.Position().y, 7.5f, 0.1f) << "straight on along its own x axis";
    EXPECT_NEAR(shotObj->transform.Position().x, 0, 0.01f);
    // Together the three runs last 3.1 s, just past the lifetime of 3 s.
    Run(1.6f);
    EXPECT_FALSE(alive) << "its lifetime counts from its first frame";
}

TEST_F(EnemyVariants, FairyShotHurtsTheEnemyItTouchesOnce) {
    Entity* tpl = EnemyTemplate([](Enemy& e) { e.speed = e.maxSpeed = 0.001f; });
    Enemy* prey = Spawn(tpl, {0, 4});
    Entity* shotObj = world.CreateObject("FairyShot");
    shotObj->transform.SetPosition({0, 8, 0});
    auto* body = shotObj->Add<Body>();
    body->gravityScale = 0;
    // A kinematic body takes part in contacts but is not pushed by forces, so the shot's own
    // steering decides where it goes.
    body->bodyType = BodyType::Kinematic;
    auto* c = shotObj->Add<CircleShape>();
    c->isSensor = true;
    c->radius = 0.2f;
    c->layer = Layer("HeroProjectile");
    auto* shot = shotObj->Add<game::Bullet_NoTarget>();
    shot->Damage(6.0f);
    shot->Seek(&prey->entity());
    // The shot is destroyed by its hit, which is what limits it to one. The enemy's 50 health
    // drops by 6 to 44.
    Ref<Entity> alive = shotObj;
    Run(1.0f);
    EXPECT_FALSE(alive);
    EXPECT_FLOAT_EQ(prey->curHealth, 44);
}

TEST_F(EnemyVariants, BodyIsShedBeyondRangeRigiAndComesBackFrozenWithin) {
    Entity* tpl = EnemyTemplate([](Enemy& e) {
        e.rangeRigi = 30;
        e.mass = 2;
    });
    Enemy* e = Spawn(tpl, {40, 0});
    Tick();
    e->AddRigibody();
    // The reference is cleared at once, while the component itself lives on until the frame ends.
    // Code that runs in between must ask rb and not look the component up.
    EXPECT_FALSE(e->rb);
    Tick();
    EXPECT_EQ(e->Get<Body>(), nullptr) << "the component goes at the end of the frame";
    const float x = e->transform().Position().x;
    Run(0.2f);
    EXPECT_FLOAT_EQ(e->transform().Position().x, x) << "no body, no movement";
    e->transform().SetPosition({20, 0, 0});
    // This tick gives the enemy a frame at its new place, 20 units away and within the limit of
    // 30, before the switch is called again.
    Tick();
    e->AddRigibody();
    ASSERT_TRUE(e->rb);
    EXPECT_TRUE(e->rb->freezeRotation);
    // The returned body is a new component, so mass and frozen rotation have to be set on it
    // again.
    EXPECT_EQ(e->rb->mass, 2);
    Run(0.2f);
    EXPECT_LT(e->transform().Position().x, 20);
}

TEST_F(EnemyVariants, GravitySwitchesOfTheBoardClip) {
    Entity* tpl = EnemyTemplate();
    Enemy* e = Spawn(tpl, {8, 0});
    Tick();
    e->Rigi();
    EXPECT_EQ(e->rb->gravityScale, 1);
    // Gravity is made non-zero first so that the last check means something. RestRigi clears the
    // gravity of the whole physics world, not just this enemy's share of it, so every other body
    // is affected too.
    phys.SetGravity({0, -9.8f});
    e->RestRigi();
    EXPECT_EQ(e->rb->gravityScale, 0);
    EXPECT_EQ(phys.Gravity(), (Vec2{0, 0}));
}

// Adds a template for the exploding enemy, which plays the real blast clip because these tests
// depend on the states and events in it.
class SuicidalEnemy : public EnemyVariants {
  protected:
    Entity* BomberTemplate() {
        content::EnemyMotion motion;
        motion.attack = content::EnemyAttack::Blast;
        auto controller = content::MakeEnemyController(motion);
        Entity* tpl = EnemyTemplate(
            [](Enemy& e) {
                e.Suicidal = true;
                e.stopDistance = 1.5f;
                e.damage = 25;
                e.speed = e.maxSpeed = 2;
            },
            std::const_pointer_cast<AnimatorController>(controller));
        auto* blast = tpl->Add<CircleShape>();
        blast->isSensor = true;
        // The blast starts closed. With a radius of zero it hurts nobody until the explosion clip
        // opens it.
        blast->radius = 0;
        blast->layer = Layer("EnemySensor");
        tpl->Get<Enemy>()->circleCollider2d = blast;
        return tpl;
    }
};

TEST_F(SuicidalEnemy, ExplodesWithinItsStopDistanceAndNeverLeavesForAnAttack) {
    Entity* tpl = BomberTemplate();
    Enemy* e = Spawn(tpl, {4, 0});
    Tick();
    EXPECT_FALSE(e->ani->GetBool("Boom"));
    bool attacked = false, boomed = false;
    // The enemy has 2.5 units to walk at 2 a second, so the explosion starts after about 1.25 s.
    // The loop ends early once the enemy has gone back to the pool.
    for (int i = 0; i < 150 && e->entity().IsSelfActive(); ++i) {
        Tick();
        boomed = boomed || e->ani->IsInState("Boom");
        // An attack before the explosion is allowed. It counts against the enemy only once "Boom"
        // has been seen.
        attacked = attacked || (boomed && e->ani->IsInState("Attack"));
    }
    EXPECT_TRUE(boomed);
    EXPECT_FALSE(attacked) << "the frame step's \"Attack\" must not pull it out of the explosion";
    EXPECT_FALSE(e->entity().IsSelfActive()) << "the explosion clip ends by returning it to the pool";
    EXPECT_FLOAT_EQ(war->curHealth, kHeroHealth - 25) << "the blast hurts once";
    EXPECT_EQ(gm->enemyDie, 0) << "blowing up is no kill";
    EXPECT_EQ(e->circleCollider2d->radius, 0) << "the blast closes with the return to the pool";
}

TEST_F(SuicidalEnemy, BoomRaisedAtTheStopDistanceExactly) {
    Entity* tpl = BomberTemplate();
    const struct {
        float x;
        // The stop distance of 1.5 is itself close enough to explode.
        bool boom;
    } cases[] = {{1.4f, true}, {1.5f, true}, {1.6f, false}};
    for (const auto& c : cases) {
        Enemy* e = Spawn(tpl, {c.x, 0});
        // Held still, the enemy is judged at exactly the distance of its case and cannot walk from
        // 1.6 into range.
        e->canmove = false;
        Tick();
        EXPECT_EQ(e->ani->GetBool("Boom"), c.boom) << "at " << c.x;
        world.pool().Return(&e->entity());
    }
}

} // namespace
} // namespace enemy_test
