// Each class's volley: how many shots, their aim, speed, turn and damage, and the poison option.
#include <cmath>

#include "AttackFixture.h"
#include "game/hero/attacks/Archer_Bullet.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/hero/attacks/Boom.h"
#include "game/hero/attacks/Bullet.h"
#include "game/hero/attacks/Bullet_Mage.h"
#include "game/hero/attacks/Bullet_Poison.h"
#include "game/hero/attacks/Bullet_Slash.h"
#include "game/hero/attacks/Toxic_Bottle.h"

using namespace attack_test;
namespace names = content::attack_names;

namespace {

/// The damage a shot carries, whatever its kind.
float DamageOf(Entity& shot) {
    // The kinds share no damage accessor here, so each component type is asked in turn. A shot
    // with none of them records a failure without stopping the test, and the caller gets -1.
    if (auto* c = shot.Get<game::Bullet_Slash>()) return c->damage;
    if (auto* c = shot.Get<game::Boom>()) return c->damage;
    if (auto* c = shot.Get<game::Archer_Bullet>()) return c->damage;
    if (auto* c = shot.Get<game::Bullet>()) return c->damage;
    if (auto* c = shot.Get<game::Bullet_Mage>()) return c->damage;
    if (auto* c = shot.Get<game::BL_SwordIce>()) return c->damage;
    if (auto* c = shot.Get<game::Toxic_Bottle>()) return c->damage;
    ADD_FAILURE() << shot.name << " is no attack projectile";
    return -1;
}

// Selects how a shot's aim is checked: from its body's velocity, or from the target point stored
// in the slash or bomb component.
enum class Motion { Velocity, SlashPoint, BombPoint };

// One row per hero class. The damage column holds only for baseDamage 30, which the test must set
// before it fires.
struct VolleyCase {
    const char* what;
    int hero;
    std::vector<const char*> templates; ///< any of these names counts as a shot of the volley
    Motion motion;
    float speed;     ///< for Motion::Velocity
    float damage[3]; ///< shots 0, 1, 2 with baseDamage 30
};

// GoogleTest finds this overload by argument type and prints the row's name for a parameter.
void PrintTo(const VolleyCase& c, std::ostream* os) {
    *os << c.what;
}

class Volley : public AttackFixture, public ::testing::WithParamInterface<VolleyCase> {
  protected:
    /// Shots of the volley in the order they were made.
    std::vector<Entity*> Shots(const std::vector<const char*>& templateNames) const {
        std::vector<Entity*> out;
        // One pass over the roots with the names inside keeps creation order even when kinds are
        // mixed, as with the Mage's bolts. Collecting name by name would group the shots by kind,
        // and index i would no longer mean shot i.
        for (Entity* go : world.Roots()) {
            if (!go->IsActiveInTree()) continue;
            for (const char* n : templateNames)
                if (go->name == std::string(n) + " (copy)") out.push_back(go);
        }
        return out;
    }
};

// Where damage falls off, shot i gets 30 / (i + 1): 30, 15, 10. Bombs add that share to their
// template's own damage, bolts and swords stay at 30, and bottles are expected at 20 despite
// baseDamage 30.
const VolleyCase kVolleys[] = {
    {"Warrior slashes", kWarrior, {names::kSlash}, Motion::SlashPoint, 0, {30, 15, 10}},
    {"BoomMan bombs with the template bonus",
     kBoomMan,
     {names::kBomb},
     Motion::BombPoint,
     0,
     {content::kBomb.damage + 30, content::kBomb.damage + 15, content::kBomb.damage + 10}},
    {"Archer arrows", kArcher, {names::kArrow}, Motion::Velocity, 15, {30, 15, 10}},
    {"Rogue daggers", kRogue, {names::kDagger}, Motion::Velocity, 15, {30, 15, 10}},
    {"Mage bolts at full damage",
     kMage,
     {names::kBoltRed, names::kBoltBlue, names::kBoltYellow},
     Motion::Velocity,
     15,
     {30, 30, 30}},
    {"Arbelist swords", kArbelist, {names::kSwordIce}, Motion::Velocity, 50, {30, 30, 30}},
    {"Plague Doctor bottles", kPlagueDoctor, {names::kToxicBottle}, Motion::Velocity, 15, {20, 20, 20}},
};

class VolleyRules : public AttackFixture {};

} // namespace

INSTANTIATE_TEST_SUITE_P(Classes, Volley, ::testing::ValuesIn(kVolleys));

// Three shots: shot i aims at the target + (i, i); the damage per class from baseDamage 30.
TEST_P(Volley, ThreeShotsFanOutWithTheirClassDamage) {
    const VolleyCase& c = GetParam();
    // With the hero off the origin, a direction wrongly taken from the target's position alone
    // would differ from target minus hero.
    Warrior* w = MakeHero(c.hero, {1, 2}, [](Warrior& h) { h.countProjectile = 3; });
    w->baseDamage = 30;
    const Vec3 from{1, 2, 0}, at{6, 2, 0};
    // No frame runs after this, so the shots are checked exactly as made, still at the hero's
    // position.
    Fire(Marker(world, at));

    const std::vector<Entity*> shots = Shots(c.templates);
    // Must be an ASSERT: the loop below indexes three shots.
    ASSERT_EQ(shots.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        Entity& shot = *shots[static_cast<size_t>(i)];
        const auto d = static_cast<float>(i);
        const Vec3 aim{at.x + d, at.y + d, 0};
        EXPECT_NEAR(DamageOf(shot), c.damage[i], 1e-4f);
        EXPECT_NEAR(Vec3::Distance(shot.transform.Position(), from), 0, 1e-4f) << "made at the hero";
        switch (c.motion) {
        case Motion::Velocity: {
            // For shot 2 the aim is (8, 4), so the offset from the hero is (7, 2), the direction
            // about (0.962, 0.275), and the velocity at speed 15 about (14.42, 4.12).
            const Vec2 dir = (aim - from).xy().Normalized();
            const Vec2 v = shot.Get<Body>()->Velocity();
            EXPECT_NEAR(v.x, dir.x * c.speed, 1e-3f);
            EXPECT_NEAR(v.y, dir.y * c.speed, 1e-3f);
            // Turned to face its flight (every template is made unrotated).
            const Vec3 facing = shot.transform.Right();
            EXPECT_NEAR(facing.x, dir.x, 1e-4f);
            EXPECT_NEAR(facing.y, dir.y, 1e-4f);
            break;
        }
        case Motion::SlashPoint: {
            const Vec3 p = shot.Get<game::Bullet_Slash>()->target;
            // The slash's offset also goes into z, so shot 2 is expected at (8, 4, 2); comparing
            // with `aim`, whose z is 0, would be off by 2.
            EXPECT_NEAR(Vec3::Distance(p, at + Vec3{d, d, d}), 0, 1e-4f);
            break;
        }
        case Motion::BombPoint: {
            const Vec3 p = shot.Get<game::Boom>()->target;
            EXPECT_NEAR(Vec3::Distance(p, aim), 0, 1e-4f);
            break;
        }
        }
    }
}

TEST_P(Volley, PoisonOptionArmsEveryShotButTheBottles) {
    const VolleyCase& c = GetParam();
    Warrior* w = MakeHero(c.hero, {}, [](Warrior& h) { h.countProjectile = 2; });
    w->canAttackPoison = true;
    w->damagePoison = 4;
    Fire(Marker(world, {5, 0, 0}));
    // Bottles carry the rider too, but it must stay unarmed with damage 0 even though the hero's
    // poison option is on.
    const bool armed = c.hero != kPlagueDoctor;
    for (Entity* shot : Shots(c.templates)) {
        auto* poison = shot->Get<game::Bullet_Poison>();
        ASSERT_NE(poison, nullptr) << shot->name << " carries the poison rider";
        EXPECT_EQ(poison->canBulletPoison, armed);
        EXPECT_FLOAT_EQ(poison->damage, armed ? 4.0f : 0.0f);
    }
}

// The sword lives 0.2 s at an interval of 1 s, less at shorter intervals.
TEST_F(VolleyRules, SwordLifetimeFollowsTheAttackInterval) {
    Warrior* w = MakeHero(kArbelist);
    // Set before firing, because the volley derives the sword's lifetime from it.
    w->startTimeBtwShots = 0.5f;
    Fire(Marker(world, {5, 0, 0}));
    const std::vector<Entity*> swords = Copies(names::kSwordIce);
    ASSERT_EQ(swords.size(), 1u);
    // Expected is 0.2 / startTimeBtwShots, here 0.2 / 0.5 = 0.4, so halving the interval from 1 s
    // doubles timeDestroy.
    EXPECT_FLOAT_EQ(swords[0]->Get<game::BL_SwordIce>()->timeDestroy, 0.4f);
}

// Every bolt is one of the three kinds, drawn at random per bolt; all hit for the full baseDamage.
TEST_F(VolleyRules, MageDrawsEachBoltKindAtRandom) {
    // A fixed seed makes the draws repeatable. At equal odds, 30 bolts would miss some kind only
    // about 16 times in a million.
    world.random().Seed(11);
    Warrior* w = MakeHero(kMage, {}, [](Warrior& h) { h.countProjectile = 30; });
    Fire(Marker(world, {5, 0, 0}));
    int red = 0, blue = 0, yellow = 0;
    for (Entity* go : world.Roots()) {
        auto* bolt = go->IsActiveInTree() ? go->Get<game::Bullet_Mage>() : nullptr;
        if (!bolt) continue;
        EXPECT_FLOAT_EQ(bolt->damage, w->baseDamage);
        // The flags count as 0 or 1, so with one flag per bolt the three sums add up to the 30
        // bolts fired.
        red += bolt->isRed;
        blue += bolt->isBlue;
        yellow += bolt->isYellow;
    }
    EXPECT_EQ(red + blue + yellow, 30);
    EXPECT_GT(red, 0);
    EXPECT_GT(blue, 0);
    EXPECT_GT(yellow, 0);
}

// The swings of the Warrior and the Rogue play once per interval; the speed is back to 1 after.
TEST_F(VolleyRules, VolleysTriggerTheAttackAnimation) {
    for (int id : {kWarrior, kArcher, kRogue, kMage, kArbelist, kPlagueDoctor}) {
        SCOPED_TRACE(kClassNames[id]);
        Warrior* w = MakeHero(id);
        Fire(Marker(world, {5, 0, 0}));
        // Read straight after the volley, before a frame can let the animator act on the trigger.
        EXPECT_TRUE(animator->IsTriggerSet("Attack"));
        EXPECT_FLOAT_EQ(animator->speed, 1);
        (void)w;
        // The hero is removed and a frame run before the next pass, so that two objects tagged
        // "Player" don't stand in the world together.
        world.Destroy(hero);
        Tick();
    }
}

TEST_F(VolleyRules, BombsAreCopiesNotPooled) {
    MakeHero(kBoomMan, {}, [](Warrior& h) { h.countProjectile = 2; });
    Fire(Marker(world, {5, 0, 0}));
    EXPECT_EQ(Copies(names::kBomb).size(), 2u);
    // The target is a Marker because MakeEnemy takes from the pool, which would spoil this count.
    EXPECT_EQ(world.pool().CreatedCount(), 0u);
}
