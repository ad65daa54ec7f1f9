// The spawner's casts (poison bottles, fire patches) and the hero pass's remaining one-frame casts
// (fire-slash blades) and the Sword Ice combo volley.
#include "SkillFixture.h"
#include "game/hero/attacks/BL_SwordIce.h"
#include "game/hero/attacks/Toxic_Bottle.h"
#include "game/skills/strike/Skill_Fire.h"
#include "game/skills/strike/Skill_FireSlash.h"

using namespace skill_test;

namespace {

class SpawnSkillCasts : public SkillFixture {};

// One bottle per enemy in reach up to count_singed; with nobody in reach the timer stays run out.
TEST_F(SpawnSkillCasts, SingedThrowsOneBottlePerEnemyInReach) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSinged = true;
        s.count_singed = 3;
        s.damage_singed = 4;
        s.cd_Start_Singed = 50;
        s.poisonStack = 2;
        s.poisonLimit = 5;
    });
    Run(0.2f);
    EXPECT_LE(sk->cd_Singed, 0) << "no target, no throw, no restart";
    Enemies({{3, 0}, {0, 3}});
    Run(0.15f);
    const std::vector<Entity*> bottles = Copies(sk->ToxicBottle->name.c_str());
    ASSERT_EQ(bottles.size(), 2u);
    for (Entity* b : bottles) {
        auto* bottle = b->Get<game::Toxic_Bottle>();
        EXPECT_FLOAT_EQ(bottle->damage, war->baseDamage / 3 + 4);
        EXPECT_EQ(bottle->poisonStack, 2);
        EXPECT_EQ(bottle->poisonLimit, 5);
    }
    EXPECT_GT(sk->cd_Singed, 49);
}

// Patches land on the enemies in reach with the template's own damage; Molotov makes them bigger.
class FirePatches : public SkillFixture, public ::testing::WithParamInterface<bool> {};

TEST_P(FirePatches, KeepTheirOwnDamageAndGrowWithMolotov) {
    const bool molotov = GetParam();
    MakeCaster([molotov](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillFire = true;
        s.countFire = 3;
        s.startTimeFire = 50;
        s.isFreeFire = molotov;
        s.cd_Freefire = 1e6f; // the bottles themselves are not in this test
    });
    const float templateDamage = skillTemplates.Fire->Get<game::Skill_Fire>()->damage;
    Enemies({{2, 0}});
    Run(0.15f);
    const std::vector<Entity*> patches = Out(skillTemplates.Fire);
    ASSERT_EQ(patches.size(), 1u) << "one enemy in reach, one patch";
    EXPECT_NEAR(Vec3::Distance(patches[0]->transform.Position(), mobs[0]->transform().Position()), 0, 1e-3f);
    EXPECT_FLOAT_EQ(patches[0]->Get<game::Skill_Fire>()->damage, templateDamage);
    EXPECT_FLOAT_EQ(patches[0]->transform.LocalScale().x, molotov ? 1.5f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutMolotov, FirePatches, ::testing::Bool());

// Blade i flies at the target shifted by (i, i, i) and carries the hero's damage plus the bonus.
TEST_F(SpawnSkillCasts, FireSlashBladesFanOutOverTheTarget) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSkillFireSlash = true;
        s.countFireSlash = 2;
        s.DamageFireSlash = 9;
        s.cdStart_FireSlash = 50;
    });
    Enemies({{4, 0}});
    Run(0.12f);
    const std::vector<Entity*> blades = Out(skillTemplates.FireSlash);
    ASSERT_EQ(blades.size(), 2u);
    for (Entity* b : blades)
        EXPECT_FLOAT_EQ(b->Get<game::Skill_FireSlash>()->CurrentDamage(), war->baseDamage + 9);
    const Vec2 v0 = blades[0]->Get<engine::Body>()->Velocity();
    const Vec2 v1 = blades[1]->Get<engine::Body>()->Velocity();
    EXPECT_NEAR(v0.y, 0, 1e-3f) << "blade 0 straight at the target";
    EXPECT_GT(v1.y, 0.5f) << "blade 1 above it";
}

// The combo volley is ten swords half a second apart after 3 s; casts meanwhile start no second one.
TEST_F(SpawnSkillCasts, SwordIceComboVolleyNeverOverlaps) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isSwordIce = true;
        s.cd_Start_SwordIce = 1;
        s.combo_SwordIce_isReady = true;
        s.timeDestroy_SwordIce = 0.1f;
    });
    combo->isComboSwordIce = true;
    Enemies({{4, 0}});
    Run(0.15f);
    EXPECT_FALSE(sk->combo_SwordIce_isReady);
    int volley = 0;
    for (int frame = 0; frame < 450; ++frame) {
        Tick();
        for (Entity* s : Copies(sk->SwordIce->name.c_str())) {
            auto* sword = s->Get<game::BL_SwordIce>();
            if (sword->isCombo && sword->damage > 0) {
                ++volley;
                sword->damage = -1; // counted
            }
        }
    }
    EXPECT_EQ(volley, 10) << "9 s: one volley of ten, though casts came every second";
    EXPECT_TRUE(sk->combo_SwordIce_isReady);
}

} // namespace
