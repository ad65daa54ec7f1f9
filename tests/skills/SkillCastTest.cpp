// When the hero's learnt skills fire and what one cast makes: counts, places, angles, waits.
#include <algorithm>
#include <cmath>

#include "SkillFixture.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/skills/strike/SkilShuriken.h"
#include "game/skills/strike/SkillArrowLight.h"
#include "game/skills/strike/Skill_Kameha.h"
#include "game/skills/strike/Skill_Slash.h"
#include "game/skills/strike/Skill_Spear.h"
#include "game/skills/strike/Skill_Thunder.h"
#include "game/skills/strike/Skill_Water_ic.h"

using namespace skill_test;

namespace {

class SkillCast : public SkillFixture {};

// Without a target nothing is cast and the timers keep falling; the first frame with a target fires
// every ready skill whose range holds.
TEST_F(SkillCast, NothingFiresWithoutATargetThenEveryReadySkillAtOnce) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillThunder = s.isSkillLightArrow = s.isRain = true;
        s.timeSkillThunder = s.timeSkillLightArrow = s.cd_Rain = 0.1f;
        s.startTimeSkillThunder = s.startTimeLightArrow = s.cd_Start_Rain = 50;
        s.countThunder = 1;
        s.count_Rain = 1;
    });
    Run(1);
    EXPECT_TRUE(Out(skillTemplates.Thunder).empty());
    EXPECT_TRUE(Out(skillTemplates.LightArrow).empty());
    EXPECT_TRUE(Out(skillTemplates.Rain).empty());
    EXPECT_LT(sk->timeSkillThunder, -0.8f);
    EXPECT_LT(sk->cd_Rain, -0.8f);

    Enemies({{3, 0}});
    Run(0.15f);
    EXPECT_EQ(Out(skillTemplates.Thunder).size(), 1u);
    EXPECT_FALSE(Out(skillTemplates.LightArrow).empty());
    EXPECT_EQ(Out(skillTemplates.Rain).size(), 1u);
    EXPECT_GT(sk->timeSkillThunder, 49) << "restarted by assignment, the time below 0 not carried over";
}

// One strike per enemy in reach, at most countThunder, each on its enemy.
class ThunderCases : public SkillFixture,
                     public ::testing::WithParamInterface<std::tuple<int, int, size_t>> {};

TEST_P(ThunderCases, OneStrikePerEnemyInReachAtMostCount) {
    const auto [count, enemies, strikes] = GetParam();
    MakeCaster([count](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillThunder = true;
        s.countThunder = count;
        s.damageThunder = 7;
        s.startTimeSkillThunder = 50;
    });
    for (int i = 0; i < enemies; ++i)
        MakeEnemy({{2.0f + static_cast<float>(i), 1.0f * static_cast<float>(i)}});
    Run(0.15f);
    const std::vector<Entity*> made = Out(skillTemplates.Thunder);
    ASSERT_EQ(made.size(), strikes);
    EXPECT_EQ(sk->tmp_countThunder, static_cast<int>(strikes));
    EXPECT_GT(sk->timeSkillThunder, 49);
    std::vector<const Entity*> struck;
    for (Entity* strike : made) {
        EXPECT_FLOAT_EQ(strike->Get<game::Skill_Thunder>()->damage, war->baseDamage + 7);
        for (const auto& m : mobs)
            if (Vec3::Distance(strike->transform.Position(), m->transform().Position()) < 1e-3f)
                struck.push_back(&m->entity());
    }
    std::sort(struck.begin(), struck.end());
    EXPECT_EQ(std::unique(struck.begin(), struck.end()) - struck.begin(), static_cast<long>(strikes))
        << "each strike on an enemy of its own";
}

INSTANTIATE_TEST_SUITE_P(Counts, ThunderCases,
                         ::testing::Values(std::make_tuple(3, 2, size_t{2}), std::make_tuple(1, 3, size_t{1}),
                                           std::make_tuple(2, 2, size_t{2})));

// The target is within skill range but outside the in-reach area: no strike, timer restarted.
TEST_F(SkillCast, ThunderWithNobodyInReachMakesNoStrikeButRestarts) {
    MakeCaster([](Warrior& w) {
        w.rangeSkill = 12;
        auto& s = *w.Get<SkillManager>();
        s.isSkillThunder = true;
        s.countThunder = 2;
        s.startTimeSkillThunder = 50;
    });
    Enemies({{11, 0}});
    Run(0.15f);
    EXPECT_TRUE(Out(skillTemplates.Thunder).empty());
    EXPECT_GT(sk->timeSkillThunder, 49);
}

// 360 / ArrowCount in whole degrees, 0.03 s apart, from the hero's rotation.
TEST_F(SkillCast, LightArrowsLeaveAllAroundAtWholeDegreeSteps) {
    struct Case {
        int count;
        std::vector<float> angles;
    };
    const Case cases[] = {
        {2, {0, 180}}, {5, {0, 72, 144, 216, 288}}, {7, {0, 51, 102, 153, 204, 255, 306, 357}}};
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillLightArrow = true;
        s.timeSkillLightArrow = 1000; // only the routines started by hand
    });
    Enemies({{4, 0}});
    Tick(); // the hero's first frame finds its table
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        for (Entity* a : Out(skillTemplates.LightArrow))
            world.pool().Return(a);
        sk->ArrowCount = c.count;
        war->StartRoutine(war->SpawnArrow());
        ASSERT_EQ(Out(skillTemplates.LightArrow).size(), 1u);
        EXPECT_FLOAT_EQ(Out(skillTemplates.LightArrow)[0]->Get<game::SkillArrowLight>()->damage,
                        war->baseDamage);
        Tick(); // 0.02 s: the next one is not due yet
        EXPECT_EQ(Out(skillTemplates.LightArrow).size(), 1u);
        Run(0.04f * static_cast<float>(c.count)); // a 0.03 s wait ends on the second 0.02 s frame
        const std::vector<Entity*> arrows = Out(skillTemplates.LightArrow);
        ASSERT_EQ(arrows.size(), c.angles.size());
        std::vector<float> angles;
        for (Entity* a : arrows)
            angles.push_back(std::round(Degrees(a) * 10) / 10);
        std::sort(angles.begin(), angles.end()); // reused pool copies keep their old places in the scene
        EXPECT_EQ(angles, c.angles);
    }
}

// All beams in one frame, 360 / count apart from the muzzle's rotation.
TEST_F(SkillCast, KamehaBeamsAllAppearInTheCastingFrame) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillKameha = true;
        s.countKameha = 3;
        s.startTimeKameha = 50;
    });
    war->baseDamage = 33;
    Enemies({{3, 0}});
    Run(0.12f);
    const std::vector<Entity*> beams = Out(skillTemplates.Kameha);
    ASSERT_EQ(beams.size(), 3u);
    const float angles[] = {0, 120, 240};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(Degrees(beams[i]), angles[i], 0.05f);
        EXPECT_FLOAT_EQ(beams[i]->Get<game::Skill_Kameha>()->damage, 33);
    }
}

// A count above 360 still casts a full circle, one shot a whole degree, for arrows and beams alike.
TEST_F(SkillCast, CountsAboveAFullCircleCastOneShotADegree) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillLightArrow = true;
        s.timeSkillLightArrow = 1000;
        s.ArrowCount = 400;
        s.isSkillKameha = true;
        s.countKameha = 400;
        s.startTimeKameha = 50;
    });
    skillTemplates.LightArrow->Get<game::SkillArrowLight>()->timeDestroy = 100; // all stay out to be counted
    Enemies({{3, 0}});
    Run(0.12f);
    std::vector<int> expected(360);
    for (int a = 0; a < 360; ++a)
        expected[static_cast<size_t>(a)] = a;
    auto angles = [](const std::vector<Entity*>& shots) {
        std::vector<int> out;
        for (Entity* s : shots)
            out.push_back(static_cast<int>(std::lround(Degrees(s))) % 360);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(angles(Out(skillTemplates.Kameha)), expected) << "beams";
    war->StartRoutine(war->SpawnArrow());
    Run(0.04f * 360 + 0.1f);
    EXPECT_EQ(angles(Out(skillTemplates.LightArrow)), expected) << "arrows";
}

// Five throws asked, three enemies in reach: three shurikens 0.2 s apart, then the routine ends.
TEST_F(SkillCast, ShurikenThrowsAtEachEnemyInReachThenStops) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillShuriken = true;
        s.countShuirken = 5;
        s.startTimeShuriken = 50;
    });
    Enemies({{3, 0}, {0, 3}, {-3, 0}});
    Run(0.11f);
    EXPECT_EQ(Out(skillTemplates.Shuriken).size(), 1u);
    Run(0.2f);
    EXPECT_EQ(Out(skillTemplates.Shuriken).size(), 2u);
    Run(0.6f);
    const std::vector<Entity*> thrown = Out(skillTemplates.Shuriken);
    ASSERT_EQ(thrown.size(), 3u);
    for (Entity* s : thrown) {
        auto* star = s->Get<game::SkilShuriken>();
        EXPECT_EQ(star->player.Get(), hero);
        EXPECT_FLOAT_EQ(star->damage, war->baseDamage);
    }
}

// Sword Ice has its own reach of 10, whatever the hero's ranges.
class SwordIceReach : public SkillFixture, public ::testing::WithParamInterface<float> {};

TEST_P(SwordIceReach, FiresOnlyAtATargetNearerThanTen) {
    const float d = GetParam();
    MakeCaster([](Warrior& w) {
        w.range = 30;
        w.rangeSkill = 30;
        auto& s = *w.Get<SkillManager>();
        s.isSwordIce = true;
        s.cd_Start_SwordIce = 50;
        s.damage_SwordIce = 4;
        s.timeDestroy_SwordIce = 3;
    });
    Enemies({{d, 0}});
    Run(0.15f);
    Entity* tpl = sk->SwordIce.Get();
    ASSERT_NE(tpl, nullptr);
    const std::vector<Entity*> swords = Copies(tpl->name.c_str());
    ASSERT_EQ(swords.size(), d < 10 ? 1u : 0u);
    if (swords.empty()) return;
    auto* sword = swords[0]->Get<game::BL_SwordIce>();
    EXPECT_FLOAT_EQ(sword->damage, war->baseDamage + 4);
    EXPECT_FLOAT_EQ(sword->timeDestroy, 3);
    EXPECT_GT(sword->rb->Velocity().x, 49) << "straight at the target at 50";
}

INSTANTIATE_TEST_SUITE_P(Distances, SwordIceReach, ::testing::Values(9.5f, 10.5f));

// Successive slashes of one cast face opposite ways, each 0.5 higher, on the slash holder.
TEST_F(SkillCast, SlashesAlternateSidesAndStepUp) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillSlash = true;
        s.countSlash = 2;
        s.cd_StartSlash = 50;
        s.DamageSlash = 5;
    });
    Enemies({{2, 0}});
    Run(0.1f);
    Run(0.14f);
    ASSERT_TRUE(sk->objectchill);
    const std::vector<Entity*> top = [&] {
        std::vector<Entity*> out;
        for (Transform* c : sk->objectchill->transform.Children())
            out.push_back(&c->entity());
        return out;
    }();
    ASSERT_EQ(top.size(), 2u);
    EXPECT_GT(top[0]->transform.LocalScale().x, 0);
    EXPECT_LT(top[1]->transform.LocalScale().x, 0);
    EXPECT_NEAR(top[1]->transform.Position().y - top[0]->transform.Position().y, 0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(top[0]->Get<game::Skill_Slash>()->damage, war->baseDamage + 5);
}

// Stars start 20 above the hero and land at their own x, within the spread; slow once Ice is learnt.
TEST_F(SkillCast, RainStarsFallFromAboveTheHero) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isRain = true;
        s.count_Rain = 6;
        s.rangeRain = 4;
        s.cd_Start_Rain = 50;
        s.DamageRain = 3;
        s.isSlowRain = true;
    });
    Enemies({{2, 0}});
    Run(0.11f);
    Run(0.3f);
    const std::vector<Entity*> stars = Out(skillTemplates.Rain);
    ASSERT_EQ(stars.size(), 6u);
    for (Entity* s : stars) {
        auto* star = s->Get<game::Skill_Water_ic>();
        EXPECT_FLOAT_EQ(star->damage, war->baseDamage + 3);
        EXPECT_TRUE(star->isSlow);
        EXPECT_LE(std::fabs(star->target.y + 2), 6.01f) << "b from rangeRain - 2 down to -rangeRain - 2";
        EXPECT_LE(std::fabs(s->transform.Position().x), 4.01f);
    }
}

// A wave of spears from 35 to the left, each at a height drawn from 7 down to -7.
TEST_F(SkillCast, SpearsCrossFromTheLeft) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSpear = true;
        s.count_Giao = 3;
        s.cd_Start_Giao = 50;
        s.DamageGiao = 6;
    });
    Enemies({{2, 0}});
    Run(0.3f);
    const std::vector<Entity*> spears = Out(skillTemplates.Giao);
    ASSERT_EQ(spears.size(), 3u);
    for (Entity* s : spears) {
        EXPECT_LT(s->transform.Position().x, -10) << "set off 35 to the left on its 10 s crossing";
        EXPECT_LE(std::fabs(s->transform.Position().y), 7);
        EXPECT_FLOAT_EQ(s->Get<game::Skill_Spear>()->damage, war->baseDamage + 6);
    }
}

} // namespace
