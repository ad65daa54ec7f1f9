// The fighting companions: the shared nearest-target search, the ghost's shots and rings, the
// fairy queen's buff and the skill pass that shows them.
#include "PetFixture.h"
#include "engine/physics/Body.h"
#include "game/pets/PEt_FairyQueen.h"
#include "game/pets/PetKit.h"
#include "game/pets/Pet_ghost.h"
#include "game/skills/strike/Skill_Ghost.h"

namespace pet_test {
namespace {

// The order of the markers matters, as each check relies on those placed before it. The current
// target is kept only while nothing carries the tag; once a tagged object exists, even out of
// range, the old target is dropped.
TEST_F(PetFixture, NearestTargetSearch) {
    Entity* current = Marker(world, {100, 0, 0}, "Other");
    EXPECT_EQ(game::pets::NearestTarget(world, "Enemy", {}, 15, current), current)
        << "nothing tagged: the target stays";
    Entity* far = Marker(world, {20, 0, 0});
    EXPECT_EQ(game::pets::NearestTarget(world, "Enemy", {}, 15, current), nullptr)
        << "all out of range: none";
    // This marker and the next both lie 5 units from the origin, so only their order separates
    // them. The same distance then tests the edge of a range of 5.
    Entity* first = Marker(world, {0, 5, 0});
    Marker(world, {5, 0, 0});
    EXPECT_EQ(game::pets::NearestTarget(world, "Enemy", {}, 15, current), first)
        << "the first of equals wins";
    EXPECT_EQ(game::pets::NearestTarget(world, "Enemy", {}, 5, nullptr), first)
        << "a target at the range counts";
    // Seen from x = 19, the far marker is 1 unit away and the one at x = 5 is 14 away. Both are
    // within 15, so the nearer wins although it is not the first.
    EXPECT_EQ(game::pets::NearestTarget(world, "Enemy", {19, 0, 0}, 15, nullptr), far);
}

class GhostTest : public PetFixture {
  protected:
    // The caster comes first because the companions are attached to its hero. damageSkull is 4 so
    // that its share of the ghost's damage can be told from the hero's.
    GhostTest() {
        MakeCaster();
        sk->damageSkull = 4;
        ghost = content::AttachHeroCompanions(world, nullptr, hero);
    }
    // Aimed shots and rings both come from the SkullShot template, so this list mixes them;
    // isSkill on a shot tells which it is.
    std::vector<Entity*> Shots() const { return Out(skillTemplates.SkullShot); }
    game::Pet_ghost* ghost = nullptr;
};

TEST_F(GhostTest, HiddenUntilSkullIsLearntThenFollowsTheHerosDamage) {
    Enemies({{4, 0}});
    Run(0.2f);
    EXPECT_FALSE(ghost->entity().IsSelfActive());
    sk->isSkillSkull = true;
    Run(0.2f);
    EXPECT_TRUE(ghost->entity().IsSelfActive());
    EXPECT_FLOAT_EQ(ghost->damage, war->baseDamage + 4);
    // The ghost is already showing, so this proves its damage is worked out again while it is
    // active and not fixed when it appears.
    war->baseDamage += 10;
    Run(0.1f);
    EXPECT_FLOAT_EQ(ghost->damage, war->baseDamage + 4);
}

TEST_F(GhostTest, ShootsTheNearestEnemyAtSpeedFifteen) {
    ghost->entity().Activate(true);
    // The long wait between shots keeps the count at one however the frames fall. Activating the
    // ghost by hand skips the need to learn the skill.
    ghost->startTimeBtwShots = 100;
    ghost->damage = 7;
    ghost->UpdateTarget();
    EXPECT_EQ(ghost->target.Get(), nullptr);
    game::Enemy* e = MakeEnemy({{6, 0.9f}});
    Tick(2);
    ASSERT_EQ(ghost->target.Get(), &e->entity());
    const std::vector<Entity*> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    auto* shot = shots[0]->Get<game::Skill_Ghost>();
    EXPECT_FLOAT_EQ(shot->damage, 7);
    EXPECT_FALSE(shot->isSkill);
    const Vec2 v = shots[0]->Get<Body>()->Velocity();
    EXPECT_NEAR(v.Length(), 15, 1e-3);
    // At speed 15, more than 14 along x means the shot flies within about 21 degrees of the x
    // axis, towards the enemy.
    EXPECT_GT(v.x, 14);
    Run(1);
    EXPECT_LT(e->curHealth, e->maxHealth) << "the shot lands";
}

TEST_F(GhostTest, TwoRingsOfThirtySixShotsThreeTenthsApart) {
    ghost->entity().Activate(true);
    ghost->activeSkill = true;
    ghost->countSkill = 2;
    // Zero makes the first ring due at once, and the wait of 100 keeps a new series from starting
    // during the test. No enemy is made, so a ring needs no target.
    ghost->timeSkill = 0;
    ghost->startTimeSkill = 100;
    ghost->damage = 3;
    Tick();
    std::vector<Entity*> shots = Shots();
    ASSERT_EQ(shots.size(), 36u);
    for (Entity* s : shots) {
        EXPECT_TRUE(s->Get<game::Skill_Ghost>()->isSkill);
        EXPECT_FLOAT_EQ(s->Get<game::Skill_Ghost>()->damage, 3);
    }
    // 36 shots spaced 10 degrees apart run from 0 to 350, so the last does not double the first.
    EXPECT_NEAR(Degrees(shots[1]), 10, 1e-3);
    EXPECT_NEAR(Degrees(shots[35]), 350, 1e-3);
    Run(0.2f);
    EXPECT_EQ(Shots().size(), 36u);
    // About 0.32 seconds have passed since the first ring, just over the gap of 0.3, so the second
    // is out: 2 x 36 = 72.
    Run(0.12f);
    EXPECT_EQ(Shots().size(), 72u);
    Run(0.5f);
    EXPECT_EQ(Shots().size(), 72u) << "countSkill rings and no more";
}

TEST_F(PetFixture, FairyQueenBuffMultipliesHealthPastTheMaximum) {
    MakeCaster();
    sk->damageQueen = 2;
    content::AttachHeroCompanions(world, nullptr, hero);
    sk->isSkillQueen = true;
    Enemies({{3, 0}});
    Run(0.3f);
    auto* queen = sk->Queen->Get<game::PEt_FairyQueen>();
    ASSERT_NE(queen, nullptr);
    EXPECT_TRUE(sk->Queen->IsSelfActive());
    EXPECT_FLOAT_EQ(queen->damage, war->baseDamage * 0.5f + 2);
    // Starting from full health makes the missing cap visible: a factor of 1.5 leaves the hero at
    // one and a half times its maximum.
    war->curHealth = war->maxHealth;
    queen->healthRegen = 1.5f;
    queen->Buff();
    EXPECT_FLOAT_EQ(war->curHealth, war->maxHealth * 1.5f);
}

} // namespace
} // namespace pet_test
