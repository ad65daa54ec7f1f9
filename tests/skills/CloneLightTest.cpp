// Shadow clones in the real run scene leave the world's light alone: a clone made while the hero is
// blind must not keep the world dark once the blindness is over.
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/render/Light2D.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillRoutines.h"
#include "support/RealRun.h"

namespace {

class CloneLight : public test_support::RealRun {};

TEST_F(CloneLight, ACloneMadeDuringBlindnessGivesTheWorldItsLightBack) {
    engine::Entity* hero = BootStill(test_support::PlainRun(2));
    ASSERT_NE(hero, nullptr);
    Advance(0.1f);
    engine::World& world = W();
    engine::Entity* system = world.Find("System/Light 2D");
    ASSERT_NE(system, nullptr);
    auto* light = system->Get<engine::Light2D>();
    const engine::Color normal = light->color;

    hero->Get<game::Warrior_Effect>()->TakeEffectBlind(1, true);
    Advance(0.2f);
    ASSERT_NE(light->color, normal) << "blind: the world is dark";
    auto* war = hero->Get<game::Warrior>();
    auto* skills = hero->Get<game::SkillManager>();
    skills->count_Clone = 1;
    skills->cone_timelive = 20;
    skills->DamageClone = 0.5f;
    war->StartRoutine(game::skill_cast::SpawnClone(*war));
    Advance(0.2f);
    ASSERT_NE(world.FindByTag("FakePlayer"), nullptr);
    Advance(2);
    EXPECT_EQ(light->color, normal) << "the blindness is over";
    Advance(5);
    EXPECT_EQ(light->color, normal) << "and stays over while the clone lives";
    EXPECT_NE(world.FindByTag("FakePlayer"), nullptr);
}

} // namespace
