// Every lingering skill learnt on the hero of the real run scene, cast on a small crowd and drawn
// offscreen: the shield ring round the hero, Molotov rings, tornadoes, an ice field with its
// lightning, wisps. HB_WRITE_SHOTS=1 keeps the picture in docs/shots (skills_area.png).
#include <gtest/gtest.h>

#include "content/skills/area/AreaSkillTemplates.h"
#include "content/skills/strike/SkillTemplates.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/skills/SkillManager.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;
namespace names = content::area_skill_names;

/// Every lingering skill ready now, with counts that show a few of each.
void LearnAll(game::SkillManager& s) {
    s.isSkillFireShield = true;
    s.timeFireShield = s.startTimeFireShield = 30;
    s.isFreeFire = true;
    s.cd_Freefire = 0;
    s.count_Freefire = 3;
    s.time_FreeFire = 10;
    s.isSkillTornado = true;
    s.timeSkillTornado = 0;
    s.countTornado = 2;
    s.isIce = true;
    s.cd_Ice = 0;
    s.count_Ice = 1;
    s.count_Ice_Thunder = 3;
    s.isSkillThunder = true; // the ice field's lightning
    s.timeSkillThunder = 1000;
    s.isSkillWisp = true;
    s.cd_Wisp = 0;
    s.countWisp = 2;
}

class AreaSkillsShot : public test_support::RealRun {};

TEST_F(AreaSkillsShot, EveryLingeringSkillAppearsInTheRunScene) {
    Entity* hero = BootStill(test_support::PlainRun(2), test_support::RunSetup().Picture().Seed(4));
    ASSERT_NE(hero, nullptr);
    engine::World& world = W();
    auto* skills = hero->Get<game::SkillManager>();
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(skills->FireShield && skills->firebolt && skills->Tornado && skills->Ice && skills->Wisp)
        << "the hero's table carries every lingering skill's template";
    hero->Get<game::Warrior>()->timeBtwShots = 1000; // the skills alone

    // A loose crowd standing round the hero.
    const engine::Vec2 offsets[] = {{2.5f, 1},     {-3, -1.5f}, {4, -2.5f},
                                    {-4.5f, 2.5f}, {1, 3.5f},   {-1, -3.5f}};
    ASSERT_EQ(StillCrowd(offsets, 1e6f).size(), std::size(offsets));
    LearnAll(*skills);
    Advance(1.3f);

    EXPECT_TRUE(skills->FireShield->IsActiveInTree()) << "shield ring lit";
    EXPECT_EQ(test_support::LiveCopies(world, names::kFireRing), 3) << "Molotov rings";
    EXPECT_EQ(test_support::LiveCopies(world, names::kTornado), 2);
    EXPECT_EQ(test_support::LiveCopies(world, names::kIce), 1);
    EXPECT_EQ(test_support::LiveCopies(world, names::kWisp), 2);
    EXPECT_GT(test_support::LiveCopies(world, content::skill_names::kThunder), 0)
        << "the ice field's lightning";

    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    test_support::SaveShot(*platform, "skills_area.png");
}

} // namespace
