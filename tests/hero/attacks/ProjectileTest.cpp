// The basic-attack projectiles once fired: what each does to the enemies it meets and when it ends.
#include <cmath>

#include "AttackFixture.h"
#include "game/hero/attacks/Archer_Bullet.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/hero/attacks/Boom.h"
#include "game/hero/attacks/Bullet.h"
#include "game/hero/attacks/Bullet_Mage.h"
#include "game/hero/attacks/Bullet_Slash.h"
#include "game/hero/attacks/Toxic_Bottle.h"
#include "game/results/Stat_Skill_Manager.h"

using namespace attack_test;
namespace names = content::attack_names;

namespace {

class Projectiles : public AttackFixture {
  protected:
    /// A shot of the class's template taken straight from the pool, far from everything.
    Entity* TakeShot(size_t classIndex) {
        return world.pool().Take(templates.projectiles[classIndex].Get(), {0, -50, 0}, Quat::Identity());
    }
    static Shape& GiveBody(game::Enemy* e) { return *e->Get<CircleShape>(); }
    /// Enemies in a far row, out of everyone's way, for hits called by hand.
    std::vector<game::Enemy*> Row(int n) {
        std::vector<game::Enemy*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(MakeEnemy({{100.0f + 3 * static_cast<float>(i), 80}}));
        return out;
    }
    static float Lost(const game::Enemy* e) { return e->maxHealth - e->curHealth; }
};

} // namespace

// Each hit is 10% weaker; the arrow goes back once its damage is at or below 1.
TEST_F(Projectiles, ArrowHitsUntilItsDamageIsSpent) {
    struct Case {
        float damage;
        int hits;
    };
    MakeHero(kArcher);
    for (const Case c : {Case{30, 33}, Case{1.2f, 2}, Case{1, 1}, Case{0.5f, 1}}) {
        SCOPED_TRACE(c.damage);
        Entity* arrow = TakeShot(kArcher);
        auto* a = arrow->Get<game::Archer_Bullet>();
        EXPECT_FLOAT_EQ(a->damage, 0) << "a pooled arrow starts empty";
        a->damage = c.damage;
        std::vector<game::Enemy*> row = Row(40);
        int hits = 0;
        for (game::Enemy* e : row) {
            if (!arrow->IsActiveInTree()) break;
            a->OnSensorBegin(GiveBody(e));
            ++hits;
        }
        EXPECT_EQ(hits, c.hits);
        EXPECT_FALSE(arrow->IsActiveInTree());
        if (c.damage == 30) {
            EXPECT_FLOAT_EQ(Lost(row[0]), 30);
            EXPECT_FLOAT_EQ(Lost(row[1]), 27);
            EXPECT_FLOAT_EQ(Lost(row[2]), 24); // 24.3, rounded by the enemy
            EXPECT_FLOAT_EQ(Lost(row[32]), 1); // about 1.03
            EXPECT_FLOAT_EQ(Lost(row[33]), 0);
        }
        for (game::Enemy* e : row)
            world.pool().Return(&e->entity());
    }
}

TEST_F(Projectiles, DaggerGoesBackAtItsSecondHit) {
    MakeHero(kRogue);
    Entity* dagger = TakeShot(kRogue);
    auto* d = dagger->Get<game::Bullet>();
    d->damage = 30;
    std::vector<game::Enemy*> row = Row(3);
    d->OnSensorBegin(GiveBody(row[0]));
    EXPECT_TRUE(dagger->IsActiveInTree());
    d->OnSensorBegin(GiveBody(row[1]));
    EXPECT_FALSE(dagger->IsActiveInTree());
    EXPECT_FLOAT_EQ(Lost(row[0]), 30);
    EXPECT_FLOAT_EQ(Lost(row[1]), 30);

    // The next use counts from 0 again.
    Entity* again = TakeShot(kRogue);
    ASSERT_EQ(again, dagger);
    EXPECT_EQ(d->countE, 0);
    EXPECT_FLOAT_EQ(d->damage, 0);
}

TEST_F(Projectiles, OtherTagsAreNotHit) {
    MakeHero(kRogue);
    Entity* dagger = TakeShot(kRogue);
    auto* d = dagger->Get<game::Bullet>();
    d->damage = 30;
    game::Enemy* dead = Row(1)[0];
    dead->entity().SetTag("Die");
    d->OnSensorBegin(GiveBody(dead));
    d->OnSensorBegin(GiveBody(dead));
    EXPECT_TRUE(dagger->IsActiveInTree());
    EXPECT_FLOAT_EQ(Lost(dead), 0);
}

// Fired for real: a bolt of one kind at an enemy 3 units away.
class Bolts : public Projectiles {
  protected:
    game::Enemy* FireBolt(const char* kind) {
        MakeHero(kMage, {}, [this, kind](Warrior& h) { h.projectilesMage = {world.FindTemplate(kind)}; });
        game::Enemy* e = MakeEnemy({{3, 0}});
        Tick(); // the search finds it and the first volley flies
        return e;
    }
};

TEST_F(Bolts, YellowStunsItsTargetForASecond) {
    game::Enemy* e = FireBolt(names::kBoltYellow);
    e->speed = e->maxSpeed = 2;
    Run(0.3f);
    auto* effect = e->Get<game::Enemy_Effect>();
    ASSERT_TRUE(effect->isStun);
    EXPECT_NEAR(effect->timeStun, 1, 0.3f);
    EXPECT_FLOAT_EQ(e->speed, 0.5f); // stunned to 0, raised to a crawl by the enemy itself
    EXPECT_FLOAT_EQ(Lost(e), 20);
    EXPECT_TRUE(Copies(names::kBoltYellow).empty()) << "back in the pool at once";
}

TEST_F(Bolts, BlueHitsOnceAndIsGone) {
    game::Enemy* e = FireBolt(names::kBoltBlue);
    Run(0.3f);
    EXPECT_FLOAT_EQ(Lost(e), 20);
    EXPECT_FALSE(e->Get<game::Enemy_Effect>()->isStun);
    EXPECT_TRUE(Copies(names::kBoltBlue).empty());
}

// The red bolt stays a quarter of a second where it burst and hits whatever touches it meanwhile.
TEST_F(Bolts, RedBurstsAndHitsWhatTouchesItForAQuarterSecond) {
    game::Enemy* first = FireBolt(names::kBoltRed);
    int frames = 0;
    while (Lost(first) == 0 && frames++ < 30)
        Tick();
    ASSERT_FLOAT_EQ(Lost(first), 20);
    const std::vector<Entity*> bolts = Copies(names::kBoltRed);
    ASSERT_EQ(bolts.size(), 1u);
    const Vec3 burst = bolts[0]->transform.Position();
    game::Enemy* second = MakeEnemy({{burst.x, burst.y + 1.0f}});
    Tick(3);
    EXPECT_FLOAT_EQ(Lost(second), 20) << "caught by the widened blast";
    Run(0.3f);
    EXPECT_TRUE(Copies(names::kBoltRed).empty());
    // The next red bolt is a small bolt again.
    Entity* again = world.pool().Take(world.FindTemplate(names::kBoltRed), {0, -50, 0}, Quat::Identity());
    EXPECT_FLOAT_EQ(again->Get<game::Bullet_Mage>()->circleShape->radius, content::kBolt.radius);
}

// A bomb left to its fuse: nothing until the fuse runs out, then the blast hurts what is near.
TEST_F(Projectiles, BombGoesOffWhenItsFuseRunsOut) {
    game::Stat_Skill_Manager* stats = world.CreateObject("Stats")->Add<game::Stat_Skill_Manager>();
    MakeHero(-1);                               // a hero that fires nothing of its own
    game::Enemy* near = MakeEnemy({{1.5f, 0}}); // clear of the bomb's body, inside its blast
    Entity* bomb = world.Clone(templates.projectiles[kBoomMan].Get(), {0, 0, 0}, Quat::Identity());
    auto* boom = bomb->Get<game::Boom>();
    boom->target = {0, 0, 0}; // it drifts to a third of this: it stays put
    Run(content::kBomb.timeboom - 0.1f);
    EXPECT_FLOAT_EQ(Lost(near), 0);
    EXPECT_FALSE(boom->_animator->IsInState("Boom"));
    Run(0.2f);
    EXPECT_TRUE(boom->_animator->IsInState("Boom"));
    EXPECT_FLOAT_EQ(bomb->transform.LocalScale().x, static_cast<float>(content::kBomb.scale));
    EXPECT_FLOAT_EQ(Lost(near), content::kBomb.damage);
    EXPECT_FLOAT_EQ(stats->DMG_Boom, content::kBomb.damage);
    Run(content::kBomb.timeDestroy);
    EXPECT_TRUE(Copies(names::kBomb).empty()) << "destroyed at the end of its life";
    world.Destroy(&stats->entity());
}

TEST_F(Projectiles, BombBumpingIntoAnEnemyGoesOffAtOnce) {
    MakeHero(-1);
    game::Enemy* touching = MakeEnemy({{0.6f, 0}});
    Entity* bomb = world.Clone(templates.projectiles[kBoomMan].Get(), {0, 0, 0}, Quat::Identity());
    auto* boom = bomb->Get<game::Boom>();
    boom->target = {0, 0, 0};
    Run(0.1f);
    EXPECT_TRUE(boom->_animator->IsInState("Boom"));
    EXPECT_GT(boom->timeboom, 0) << "well before its fuse";
    EXPECT_FLOAT_EQ(Lost(touching), content::kBomb.damage);
}

// Every enemy that enters the slash takes its damage, once per entry.
TEST_F(Projectiles, SlashHitsEachEnteringEnemyOncePerEntry) {
    Warrior* w = MakeHero(kWarrior);
    w->baseDamage = 30;
    const float reach = content::kSlash.reach;
    game::Enemy* a = MakeEnemy({{reach, 0.5f}});
    game::Enemy* b = MakeEnemy({{reach, -0.5f}});
    Fire(Marker(world, {5, 0, 0}));
    Tick(3);
    EXPECT_FLOAT_EQ(Lost(a), 30);
    EXPECT_FLOAT_EQ(Lost(b), 30);
    Tick(3);
    EXPECT_FLOAT_EQ(Lost(a), 30) << "staying inside is no new entry";

    a->entity().transform.SetPosition({20, 20, 0});
    Tick(2);
    a->entity().transform.SetPosition({reach, 0.5f, 0});
    Tick(2);
    EXPECT_FLOAT_EQ(Lost(a), 60);
    EXPECT_FLOAT_EQ(Lost(b), 30);
    EXPECT_FALSE(Copies(names::kSlashSpark).empty()) << "each hit flashes";
    Run(content::kSlash.timeDestroy);
    EXPECT_TRUE(Copies(names::kSlash).empty());
}

TEST_F(Projectiles, PoisonRiderPoisonsForThreeSeconds) {
    Warrior* w = MakeHero(kArcher);
    w->canAttackPoison = true;
    w->damagePoison = 4;
    game::Enemy* e = MakeEnemy({{3, 0}});
    Run(0.3f);
    auto* effect = e->Get<game::Enemy_Effect>();
    ASSERT_GT(Lost(e), 0);
    EXPECT_TRUE(effect->isPoisoned);
    EXPECT_NEAR(effect->timePoisoned, 3, 0.3f);
    EXPECT_FLOAT_EQ(effect->poisonDamage, 4);
}

TEST_F(Projectiles, UnarmedRiderPoisonsNobody) {
    MakeHero(kArcher);
    game::Enemy* e = MakeEnemy({{3, 0}});
    Run(0.3f);
    ASSERT_GT(Lost(e), 0);
    EXPECT_FALSE(e->Get<game::Enemy_Effect>()->isPoisoned);
}

// The ice sword freezes what it hits for its `timeSlow` (0 for the basic attack) and ends early.
TEST_F(Projectiles, IceSwordHitsAndFreezes) {
    Warrior* w = MakeHero(kArbelist);
    w->baseDamage = 30;
    game::Enemy* e = MakeEnemy({{3, 0}});
    Tick();
    const std::vector<Entity*> swords = Copies(names::kSwordIce);
    ASSERT_EQ(swords.size(), 1u);
    auto* sword = swords[0]->Get<game::BL_SwordIce>();
    sword->timeSlow = 2; // as the Sword Ice skill would set it
    Tick(4);
    EXPECT_FLOAT_EQ(Lost(e), 30);
    EXPECT_TRUE(e->Get<game::Enemy_Effect>()->isSlow);
    Run(0.3f);
    EXPECT_TRUE(Copies(names::kSwordIce).empty()) << "gone after 0.2 / 1.2 s";
}

// The bottle breaks on its first enemy into a cloud that renews the poison of all inside.
TEST_F(Projectiles, ToxicBottleBreaksOnItsFirstEnemyAndPoisonsTheCloud) {
    Warrior* w = MakeHero(kPlagueDoctor);
    w->baseDamage = 30;
    game::Enemy* first = MakeEnemy({{3, 0}});
    Tick();
    const std::vector<Entity*> bottles = Copies(names::kToxicBottle);
    ASSERT_EQ(bottles.size(), 1u);
    Entity* bottle = bottles[0];
    auto* toxic = bottle->Get<game::Toxic_Bottle>();
    int frames = 0;
    while (toxic->Enemies.empty() && frames++ < 30)
        Tick();
    ASSERT_EQ(toxic->Enemies.size(), 1u);
    Tick();
    EXPECT_EQ(bottle->Get<Body>(), nullptr) << "it stops where it broke";
    EXPECT_TRUE(toxic->anim->IsInState("Exploded"));

    auto* poison = first->Get<game::Enemy_Effect>();
    EXPECT_TRUE(poison->isPoisoned);
    EXPECT_FLOAT_EQ(poison->poisonDamage, 20);
    EXPECT_NEAR(poison->timePoisoned, content::kToxicBottle.TimePoisonous, 1e-4f);
    EXPECT_EQ(poison->poisonStack, 1);
    EXPECT_EQ(poison->poisonLimit, content::kToxicBottle.poisonLimit);

    // A second enemy walks in: poisoned too. The first leaves and comes back: one more stack, up to
    // the limit.
    const Vec3 cloud = bottle->transform.Position();
    game::Enemy* second = MakeEnemy({{cloud.x, cloud.y + 1}});
    Tick(2);
    EXPECT_TRUE(second->Get<game::Enemy_Effect>()->isPoisoned);
    for (int visit = 0; visit < 3; ++visit) {
        first->entity().transform.SetPosition({cloud.x + 20, cloud.y, 0});
        Tick(2);
        first->entity().transform.SetPosition({cloud.x, cloud.y - 0.5f, 0});
        Tick(2);
    }
    EXPECT_EQ(poison->poisonStack, content::kToxicBottle.poisonLimit);
    EXPECT_EQ(toxic->Enemies.size(), 2u);

    Run(content::kToxicBottle.timeDestroy);
    EXPECT_FALSE(bottle->IsActiveInTree()) << "the cloud is gone after its time";

    // Thrown again: a bottle with its body back and no enemies of the old cloud.
    Entity* again =
        world.pool().Take(templates.projectiles[kPlagueDoctor].Get(), {0, -50, 0}, Quat::Identity());
    ASSERT_EQ(again, bottle);
    EXPECT_TRUE(toxic->Enemies.empty());
    EXPECT_NE(bottle->Get<Body>(), nullptr);
    EXPECT_TRUE(toxic->anim->IsInState("Fly"));
}
