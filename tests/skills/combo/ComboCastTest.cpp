// Combos picked up in play change the next casts: the balls' window restarts at once with combo
// balls, slashes grow and turn red, shurikens come in threes, spears rise in a second wave.
#include <algorithm>

#include "ComboFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "game/skills/orbit/ElectricBall.h"
#include "game/skills/strike/SkilShuriken.h"

namespace combo_test {
namespace {

class ComboCasts : public ComboFixture {
  protected:
    /// Ticks one frame at a time until `flag` is set; false after `maxFrames`.
    bool TickUntilOwned(bool game::Skill_Combo::*flag, int maxFrames = 30) {
        for (int i = 0; i < maxFrames; ++i) {
            Tick();
            if (combo->*flag) return true;
        }
        return false;
    }
    /// Ticks until a copy of `tpl` is out (the cast began); false after `maxFrames`.
    bool TickUntilCast(const Ref<Entity>& tpl, int maxFrames = 30) {
        for (int i = 0; i < maxFrames; ++i) {
            if (!Out(tpl).empty()) return true;
            Tick();
        }
        return false;
    }
};

// The pickup removes the balls that are out at once; the window restarts in the same frame and
// the new set, every ball with combo shots, comes one frame later instead of after the pause.
TEST_F(ComboCasts, ElectricBallPickupSwapsTheBallsForComboBallsAtOnce) {
    MakeOrbitCaster([](SkillManager& s) {
        s.isSkill_EBall = true;
        s.countEBall = 3;
        s.timeSkill_EBall = s.startTime_EBall = 10;
        s.cd_EBall = -5;
    });
    Tick();
    ASSERT_EQ(Live<game::ElectricBall>().size(), 3u);
    for (game::ElectricBall* b : Live<game::ElectricBall>())
        EXPECT_FALSE(b->combo);

    DropPickup("combo_EBall");
    ASSERT_TRUE(TickUntilOwned(&game::Skill_Combo::isComboEBall));
    EXPECT_TRUE(Live<game::ElectricBall>().empty()) << "the old balls went in the pickup's frame";
    EXPECT_FLOAT_EQ(sk->timeSkill_EBall, 10) << "the window restarted";
    EXPECT_FALSE(sk->activeSkill_EBall);

    Tick();
    const auto balls = Live<game::ElectricBall>();
    ASSERT_EQ(balls.size(), 3u) << "a new set one frame after the restart";
    for (game::ElectricBall* b : balls)
        EXPECT_TRUE(b->combo);
    EXPECT_EQ(sk->slot_EBalls.size(), 3u) << "the list holds only the new set";
}

// Two more slashes on the next cast, all of them 1.5 times larger and red, still alternating sides.
TEST_F(ComboCasts, SlashPickupAddsTwoLargerRedSlashes) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillSlash = true;
        s.countSlash = 1;
        s.cd_StartSlash = 50;
    });
    DropPickup("combo_Slash");
    ASSERT_TRUE(TickUntilOwned(&game::Skill_Combo::isComboSlash));
    EXPECT_EQ(sk->countSlash, 3);
    Enemies({{2, 0}});
    ASSERT_TRUE(sk->objectchill);
    // Each slash as it appears (a pooled one may come back as a later slash of the same cast).
    struct Seen {
        Vec3 scale;
        engine::Color color;
    };
    std::vector<Seen> seen;
    std::vector<const Entity*> before;
    for (int frame = 0; frame < 60; ++frame) {
        Tick();
        std::vector<const Entity*> now;
        for (Transform* t : sk->objectchill->transform.Children()) {
            Entity* go = &t->entity();
            now.push_back(go);
            if (std::find(before.begin(), before.end(), go) != before.end()) continue;
            auto* sprite = go->FindInChildren<engine::SpriteRenderer>(true);
            if (sprite) seen.push_back({t->LocalScale(), sprite->color});
        }
        before = now;
    }
    ASSERT_EQ(seen.size(), 3u);
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(std::fabs(seen[i].scale.x), 1.5f);
        EXPECT_FLOAT_EQ(seen[i].scale.y, 1.5f);
        EXPECT_EQ(seen[i].scale.x > 0, i % 2 == 0) << "sides alternate";
        EXPECT_EQ(seen[i].color, (engine::Color{1, 0, 0, 1}));
    }
}

// Three stars for each enemy, 0.3 s apart instead of one every 0.2 s.
TEST_F(ComboCasts, ShurikenPickupThrowsThreeAtEachEnemy) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillShuriken = true;
        s.countShuirken = 2;
        s.startTimeShuriken = 50;
    });
    DropPickup("combo_Shuriken");
    ASSERT_TRUE(TickUntilOwned(&game::Skill_Combo::isComboShuriken));
    Enemies({{4, 0}, {0, 4}});
    ASSERT_TRUE(TickUntilCast(skillTemplates.Shuriken));
    ASSERT_EQ(Out(skillTemplates.Shuriken).size(), 3u) << "three at the first enemy at once";
    Run(0.24f);
    EXPECT_EQ(Out(skillTemplates.Shuriken).size(), 3u) << "the next enemy waits 0.3 s, not 0.2 s";
    Run(0.08f);
    EXPECT_EQ(Out(skillTemplates.Shuriken).size(), 6u);
    Run(0.5f);
    EXPECT_EQ(Out(skillTemplates.Shuriken).size(), 6u) << "two enemies, two triples";
}

// After the wave from the left, a second wave of as many spears rises from 30 below the hero.
TEST_F(ComboCasts, SpearPickupAddsARisingWave) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSpear = true;
        s.count_Giao = 2;
        s.cd_Start_Giao = 50;
    });
    DropPickup("combo_Spear");
    ASSERT_TRUE(TickUntilOwned(&game::Skill_Combo::ComboSpear));
    Enemies({{2, 0}});
    ASSERT_TRUE(TickUntilCast(skillTemplates.Giao));
    Run(0.12f);
    EXPECT_EQ(Out(skillTemplates.Giao).size(), 2u);
    EXPECT_TRUE(Out(skillTemplates.Spear_Combo).empty()) << "the rising wave follows the first";
    Run(0.25f);
    const std::vector<Entity*> rising = Out(skillTemplates.Spear_Combo);
    ASSERT_EQ(rising.size(), 2u);
    for (Entity* s : rising) {
        const Vec3 p = s->transform.Position();
        EXPECT_LT(p.y, -20) << "on its way up from 30 below";
        EXPECT_LE(std::fabs(p.x), 20.01f);
    }
    const float y = rising[0]->transform.Position().y;
    Run(0.5f);
    EXPECT_GT(rising[0]->transform.Position().y, y) << "rising";
}

} // namespace
} // namespace combo_test
