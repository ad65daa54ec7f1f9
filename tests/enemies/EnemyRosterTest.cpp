// Both maps' enemy templates as the directors will take them: the full rosters, the shape every
// template must have, and the data the clips and shots rely on.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/PhysicsSetup.h"
#include "content/enemies/EnemyTables.h"
#include "content/enemies/EnemyTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "game/enemies/BulletFlight.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/enemies/Enemy_Range.h"

namespace {

using engine::Entity;

// StateIndex answers with a negative number for a name the controller does not have.
bool HasState(const engine::AnimatorController& c, std::string_view state) {
    return c.StateIndex(state) >= 0;
}

// Searches the events of every state, so a true result does not tell which clip raises the
// operation.
bool HasEvent(const engine::AnimatorController& c, std::string_view operation) {
    for (int i = 0; i < c.StateCount(); ++i)
        for (const engine::AnimatorEvent& ev : c.State(i).events)
            if (ev.operation == operation) return true;
    return false;
}

// Builds both maps' templates into an empty world for each test. The physics layers are set up and
// the physics system registered before the templates are built. The world is declared first and
// therefore destroyed last, after the two systems that work with it.
class EnemyRoster : public ::testing::Test {
  protected:
    EnemyRoster() {
        content::SetUpPhysicsLayers(phys.Layers());
        world.AddSystem(&phys);
        world.SetService(&phys);
        content::BuildEnemyTemplates(world, nullptr);
    }
    // The objects go while the physics and animator systems still exist, since this body runs
    // before any member is destroyed.
    ~EnemyRoster() override { world.DestroyAllObjects(); }

    // An empty list also passes, so callers check the size of the list as well.
    static bool AllBuilt(const std::vector<Entity*>& list) {
        for (Entity* t : list)
            if (!t) return false;
        return true;
    }

    engine::World world;
    engine::AnimatorSystem animators{world};
    engine::PhysicsWorld phys;
};

TEST_F(EnemyRoster, EachMapHasItsFullCast) {
    const content::EnemyRoster jungle = content::JungleRoster(world);
    EXPECT_EQ(jungle.mobs.size(), 17u);
    EXPECT_TRUE(AllBuilt(jungle.mobs));
    EXPECT_EQ(jungle.mobsRange.size(), 3u) << "one ranged kind per jungle phase";
    EXPECT_TRUE(AllBuilt(jungle.mobsRange));
    EXPECT_GE(jungle.Multi.size(), 1u) << "escorts";
    EXPECT_TRUE(AllBuilt(jungle.Multi));
    EXPECT_EQ(jungle.events.size(), 1u);

    const content::EnemyRoster dungeon = content::DungeonRoster(world);
    EXPECT_EQ(dungeon.mobs.size(), 17u);
    EXPECT_TRUE(AllBuilt(dungeon.mobs));
    EXPECT_EQ(dungeon.mobsRange.size(), 1u);
    EXPECT_TRUE(AllBuilt(dungeon.mobsRange));
    // This has to be an assertion that stops the test, because the next line reads through the
    // pointer.
    ASSERT_NE(dungeon.Explode, nullptr);
    EXPECT_TRUE(dungeon.Explode->Get<game::Enemy>()->Suicidal);
    EXPECT_NE(dungeon.multi_1, nullptr) << "the ring enemy";
    EXPECT_EQ(dungeon.events.size(), 1u);
    EXPECT_NE(dungeon.debug, nullptr);
}

TEST_F(EnemyRoster, RegularKindsGrowTougherAlongTheSchedule) {
    for (const content::EnemyRoster& r : {content::JungleRoster(world), content::DungeonRoster(world)}) {
        float first = 0, last = 0;
        for (size_t i = 0; i < r.mobs.size(); ++i) {
            const auto* e = r.mobs[i]->Get<game::Enemy>();
            // Armor counts along with health, since a shield has to be worn down too.
            const float toughness = e->maxHealth + e->maxArmor;
            if (i < 3) first += toughness;
            // With 17 kinds this picks indexes 14, 15 and 16. Adding 3 on the left avoids
            // subtracting from an unsigned size, which would wrap around for a list shorter than
            // three.
            if (i + 3 >= r.mobs.size()) last += toughness;
        }
        EXPECT_GT(last, 10 * first) << "the last kinds outlast the first by far";
    }
}

TEST_F(EnemyRoster, EveryTemplateHasTheShapeTheEnemyExpects) {
    // The set is shared by both maps, so a name used once in each of them fails as well.
    std::set<std::string> names;
    int shields = 0, skins = 0;
    // A failed assertion inside the lambda returns from the lambda alone, so one broken kind does
    // not keep the others from being checked. The trace adds the kind's name to each failure.
    auto check = [&](const content::EnemyDef& d) {
        SCOPED_TRACE(d.name);
        EXPECT_TRUE(names.insert(d.name).second) << "template names are unique";
        Entity* t = world.FindTemplate(d.name);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->Tag(), "Enemy");
        EXPECT_EQ(t->transform.LocalScale(), (engine::Vec3{-1, 1, 1}));
        auto* e = t->Get<game::Enemy>();
        auto* ef = t->Get<game::Enemy_Effect>();
        ASSERT_NE(e, nullptr);
        ASSERT_NE(ef, nullptr);
        EXPECT_GT(ef->startTimeDamage_Poison, 0);
        // An effect color equal to the start color would leave an affected enemy looking like any
        // other.
        EXPECT_NE(ef->slow, ef->startColor);
        EXPECT_NE(ef->stun, ef->startColor);
        EXPECT_NE(ef->Poisoned, ef->startColor);
        ASSERT_TRUE(ef->statikkMark);
        // The mark is part of the template from the start and must stay hidden until the effect
        // shows it.
        EXPECT_FALSE(ef->statikkMark->IsSelfActive());
        EXPECT_GT(e->maxHealth, 0);
        EXPECT_GT(e->speed, 0);
        EXPECT_GE(e->timeDestroy, content::kDeathClipSeconds) << "the death clip must finish";
        EXPECT_TRUE(e->expDrop && e->expDropMedium && e->expDropBig && e->meat) << "drops by name";
        EXPECT_TRUE(e->chest && e->chest_Gold && e->chestBoss);
        EXPECT_TRUE(e->FloatingText_Damage);
        auto* animator = t->Get<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        const auto& c = *animator->Controller();
        for (const char* state : {"Walk", "Attack", "Die"})
            EXPECT_TRUE(HasState(c, state)) << state;
        if (e->attackRange) {
            EXPECT_NE(t->Get<game::Enemy_Range>(), nullptr);
            // A shooter walks in until its stop distance. If its firing range were no longer than
            // that, it could halt without the hero being in range.
            EXPECT_GT(e->distanceAttackRange, e->stopDistance);
            EXPECT_TRUE(e->projectile || e->projectile2) << "a ranged kind needs a shot";
            EXPECT_TRUE(e->atp) << "shots leave from the fire point";
        }
        // AddRigibody drops the body of an enemy farther away than rangeRigi and restores it
        // within. The limit matters just for kinds whose clips raise that event.
        if (HasEvent(c, "AddRigibody")) {
            EXPECT_GE(e->rangeRigi, 30) << "or the body is shed next to the hero";
        }
        // The two shot fields are launched differently. A projectile2 copy gets no velocity from
        // the enemy, while a projectile is taken from the pool and pushed through its body.
        if (Entity* shot = e->projectile2.Get()) {
            EXPECT_NE(shot->Get<game::BulletFlight>(), nullptr) << "a copied shot must fly itself";
        }
        if (Entity* shot = e->projectile.Get()) {
            auto* b = shot->Get<game::Bullet_enemy>();
            ASSERT_NE(b, nullptr);
            EXPECT_TRUE(b->rb) << "AttackRange launches it through its body";
            EXPECT_GT(b->timeDestroy, 0);
        }
        if (e->Suicidal) {
            EXPECT_TRUE(HasState(c, "Boom"));
            // This event is how the explosion clip ends the enemy's life, so without it the enemy
            // would stay after its blast.
            EXPECT_TRUE(HasEvent(c, "DestroyGameobject"));
            EXPECT_TRUE(e->circleCollider2d) << "the blast";
        }
        if (e->haveSkin) {
            ++skins;
            EXPECT_TRUE(e->newSkin);
            EXPECT_TRUE(HasEvent(c, "ChangeSkin"));
        }
        if (e->maxArmor > 0) {
            ++shields;
            EXPECT_TRUE(e->shield) << "a shield shows";
        }
    };
    for (const content::EnemyDef& d : content::JungleEnemyDefs())
        check(d);
    for (const content::EnemyDef& d : content::DungeonEnemyDefs())
        check(d);
    // The shield and skin checks above run conditionally. These minimums make sure they ran at all
    // and did not pass by being skipped.
    EXPECT_GE(shields, 3);
    EXPECT_GE(skins, 1);
}

TEST_F(EnemyRoster, TheShadowShotBlinds) {
    Entity* shadow = world.FindTemplate("EnemyBullet_Shadow");
    ASSERT_NE(shadow, nullptr);
    auto* b = shadow->Get<game::Bullet_enemy>();
    EXPECT_TRUE(b->isShadow);
    // The flag needs a time to go with it, as each hit blinds for this long.
    EXPECT_GT(b->TimeBlinded, 0);
}

// Out of reach the frame step keeps raising "Attack" (only an attack in reach restarts the timer),
// so the clip must hold shooters to their interval.
TEST_F(EnemyRoster, ShootersKeepTheirPaceInAndOutOfReach) {
    // The hero is a bare tagged object at the origin with no shape added, so it gives the shooters
    // a target without taking their shots out of the air.
    Entity* hero = world.CreateObject("Character");
    hero->SetTag("Player");
    const content::EnemyRoster jungle = content::JungleRoster(world);
    for (Entity* tpl : jungle.mobsRange) {
        const auto* kind = tpl->Get<game::Enemy>();
        SCOPED_TRACE(tpl->name);
        // One place two units inside the firing range and one five units beyond it.
        for (float gap : {kind->distanceAttackRange - 2, kind->distanceAttackRange + 5}) {
            Entity* go = world.pool().Take(tpl, {gap, 0, 0}, engine::Quat::Identity());
            auto* e = go->Get<game::Enemy>();
            e->target = hero;
            // Standing still keeps the gap as it was set for the whole measurement.
            e->canmove = false;
            std::set<Entity*> flying, before;
            int shots = 0;
            // Four attack intervals should give about four shots. The bounds of 3 and 5 leave room
            // for where the first and last fall. With an interval of 2 s this is 8 s, or about 400
            // ticks.
            const float seconds = 4 * e->startTimeAttack;
            for (int i = 0; i < static_cast<int>(seconds / 0.02f); ++i) {
                world.Tick(0.02f);
                flying.clear();
                for (Entity* root : world.Roots())
                    if (root->IsSelfActive() && root->Get<game::Bullet_enemy>()) flying.insert(root);
                // A shot is new when it is active now but was not after the previous tick. A
                // pooled shot that landed and was launched again therefore counts a second time,
                // as it should.
                for (Entity* shot : flying)
                    shots += before.count(shot) ? 0 : 1;
                before = flying;
            }
            EXPECT_GE(shots, 3) << "at " << gap;
            EXPECT_LE(shots, 5) << "at " << gap << ": one shot per " << e->startTimeAttack << " s";
            // Shooter and flying shots go back before the next gap. A leftover shot would be
            // counted as new on the first tick there, because the set of earlier shots starts
            // empty.
            world.pool().Return(go);
            for (Entity* shot : flying)
                world.pool().Return(shot);
        }
    }
}

} // namespace
