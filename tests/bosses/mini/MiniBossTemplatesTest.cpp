// The mini-boss templates carry their behaviour, parts and the clip frames that call it.
#include <gtest/gtest.h>

#include "content/PhysicsSetup.h"
#include "content/bosses/BossTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/bosses/mini/Glutmon_Movement.h"
#include "game/bosses/mini/Pumpking_Movement.h"
#include "game/bosses/mini/ShadowBullet.h"
#include "game/bosses/mini/Slimo_Movement.h"
#include "game/enemies/Bullet_enemy.h"

namespace {

using namespace engine;

// False for a missing animator, a missing controller or an unknown state, so a wrong name ends in
// a failed expectation instead of a null access or a bad index. Only events in that one state
// count.
bool Calls(const Entity& boss, const char* state, const char* operation) {
    const auto* a = boss.Get<Animator>();
    if (!a || !a->Controller()) return false;
    const int i = a->Controller()->StateIndex(state);
    if (i < 0) return false;
    for (const AnimatorEvent& e : a->Controller()->State(i).events)
        if (e.operation == operation) return true;
    return false;
}

class MiniBossTemplates : public ::testing::Test {
  protected:
    MiniBossTemplates() {
        content::SetUpPhysicsLayers(phys.Layers());
        world.AddSystem(&phys);
        world.SetService(&phys);
        content::BuildBossTemplates(world, nullptr);
    }
    // Members are destroyed in reverse order, so phys goes before world. Emptying the world here
    // lets the objects and their shapes go while the physics they belong to still exists.
    ~MiniBossTemplates() override { world.DestroyAllObjects(); }
    World world;
    PhysicsWorld phys;
};

TEST_F(MiniBossTemplates, GlutmonGapesBitesAndClosesInItsRoar) {
    Entity* boss = world.FindTemplate("Boss_Glutmon");
    ASSERT_NE(boss, nullptr);
    auto* g = boss->Get<game::Glutmon_Movement>();
    ASSERT_NE(g, nullptr);
    EXPECT_NE(g->CycloneZone.Get(), nullptr);
    EXPECT_NE(g->MouthZone.Get(), nullptr);
    // Asks for the zone's own flag, so the answer does not depend on whether the template above it
    // is active.
    EXPECT_FALSE(g->MouthZone->IsSelfActive()) << "shut until the roar";
    // Each operation has to sit in the Roar state itself; the same event in another state would
    // not count. The order and timing of the three are not checked.
    for (const char* op : {"MouthOpened", "Yummy", "MouthClosed"})
        EXPECT_TRUE(Calls(*boss, "Roar", op)) << op;
}

TEST_F(MiniBossTemplates, PumpkingThrowsAShadowBulletThatLeavesAHole) {
    Entity* boss = world.FindTemplate("Boss_Pumpking");
    ASSERT_NE(boss, nullptr);
    auto* p = boss->Get<game::Pumpking_Movement>();
    ASSERT_NE(p, nullptr);
    ASSERT_NE(p->projectile.Get(), nullptr);
    auto* bullet = p->projectile->Get<game::Bullet_enemy>();
    ASSERT_NE(bullet, nullptr);
    EXPECT_TRUE(bullet->isShadow);
    // In PumpkingTest the hole appears about two seconds after the throw, so a bullet whose own
    // timer ran out earlier would leave none.
    EXPECT_GT(bullet->timeDestroy, 2) << "lives long enough to leave its hole";
    auto* shadow = p->projectile->Get<game::ShadowBullet>();
    ASSERT_NE(shadow, nullptr);
    EXPECT_NE(shadow->effectDestroy.Get(), nullptr);
    EXPECT_TRUE(Calls(*boss, "Skill1", "Pumking_Teleport"));
    const auto* a = boss->Get<Animator>();
    EXPECT_GE(a->Controller()->StateIndex("Pumking_Teleport"), 0);
}

// The zone stands apart from the boss in the world, yet a destroyed boss takes it along.
TEST_F(MiniBossTemplates, ASlimosZoneIsDestroyedWithIt) {
    Entity* copy = world.Clone(world.FindTemplate("Boss_Slimo"), {3, 0, 0}, Quat::Identity());
    world.Tick(0.02f);
    // A Ref and not a raw pointer, because the last check asks whether the object still exists. A
    // raw pointer would dangle there.
    Ref<Entity> zone = copy->Get<game::Slimo_Movement>()->EarthquakeZone;
    ASSERT_TRUE(zone);
    // With no parent the zone cannot go down with the boss's children, so its end has to come from
    // the boss's own cleanup.
    ASSERT_EQ(zone->transform.Parent(), nullptr);
    world.Destroy(copy);
    // Two ticks are allowed, so the zone may go a step later than the boss.
    world.Tick(0.02f);
    world.Tick(0.02f);
    EXPECT_FALSE(zone);
}

TEST_F(MiniBossTemplates, BothSlimosLeapAndSpit) {
    // The name is added to the messages because both kinds share the checks. A failed ASSERT
    // leaves the whole test, so a broken Boss_Slimo hides the result for Boss_AbyssSlimo.
    for (const char* name : {"Boss_Slimo", "Boss_AbyssSlimo"}) {
        Entity* boss = world.FindTemplate(name);
        ASSERT_NE(boss, nullptr) << name;
        auto* s = boss->Get<game::Slimo_Movement>();
        ASSERT_NE(s, nullptr) << name;
        EXPECT_NE(s->EarthquakeZone.Get(), nullptr);
        EXPECT_NE(s->acid.Get(), nullptr);
        EXPECT_NE(s->col2d.Get(), nullptr);
        EXPECT_TRUE(Calls(*boss, "acid", "AcidAttack")) << name;
        EXPECT_GE(boss->Get<Animator>()->Controller()->StateIndex("jumpAttack"), 0);
        // Child order matters: a zone or another part built before Body would take index 0.
        EXPECT_EQ(boss->transform.GetChild(0)->entity().name, "Body") << "clips move the first child";
    }
}

} // namespace
