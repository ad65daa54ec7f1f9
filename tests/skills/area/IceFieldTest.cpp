// Ice fields: the spawner's cast, the slowing circle grown to the field's size, the lightning they
// call while Thunder is learnt, and their end.
#include <cmath>

#include "AreaSkillFixture.h"
#include "game/skills/area/Skill_Ice.h"
#include "game/skills/area/Skill_Ice_OR.h"
#include "game/skills/strike/Skill_Thunder.h"

using namespace area_test;

namespace {

class IceField : public AreaSkillFixture {
  protected:
    void LearnIce(bool thunder) {
        Caster([thunder](SkillManager& s) {
            s.isIce = true;
            s.cd_Ice = 0;
            s.cd_Start_Ice = 100;
            s.count_Ice = 2;
            s.rangeIce = 3;
            s.TimeSlowIce = 2;
            s.SpeedSlowIce = 1;
            s.count_Ice_Thunder = 3;
            s.damageThunder = 11;
            s.isSkillThunder = thunder;
            s.timeSkillThunder = 1e6f; // the hero's own strikes stay out of the count
        });
    }
    static game::Skill_Ice& Circle(Entity* field) { return *field->FindInChildren<game::Skill_Ice>(); }
};

// One field per enemy in reach, on it, with the table's values, grown to rangeIce; without Thunder
// it calls no lightning. It ends TimeDestoy s after its first frame.
TEST_F(IceField, CastLaysAFieldOnEachEnemyInReach) {
    LearnIce(false);
    Enemies({{3, 0}});
    Run(0.1f);
    std::vector<Entity*> fields = Live(names::kIce);
    ASSERT_EQ(fields.size(), 1u) << "count 2, one enemy in reach";
    auto* root = fields[0]->Get<game::Skill_Ice_OR>();
    EXPECT_EQ(root->RangeSlow, 3);
    EXPECT_FLOAT_EQ(root->TimeSlow, 2);
    EXPECT_FLOAT_EQ(root->SpeedSlow, 1);
    EXPECT_FALSE(root->isThunder);
    const Vec3 scale = Circle(fields[0]).transform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 3);
    EXPECT_FLOAT_EQ(scale.y, 3);
    EXPECT_FLOAT_EQ(scale.z, 0);
    EXPECT_EQ(Circle(fields[0])._skillIceOr.Get(), root);
    Run(1.5f);
    EXPECT_TRUE(Out(skillTemplates.Thunder).empty());
    Run(root->TimeDestoy);
    EXPECT_TRUE(Live(names::kIce).empty());
}

// With Thunder: count_Ice_Thunder strikes every startTimeThunder s inside the square of half-size
// rangeIce, each with the hero's damage plus damageThunder.
TEST_F(IceField, WithThunderCallsStrikesInsideItsSquare) {
    LearnIce(true);
    Enemies({{3, 0}});
    Run(0.1f);
    std::vector<Entity*> fields = Live(names::kIce);
    ASSERT_EQ(fields.size(), 1u);
    auto* root = fields[0]->Get<game::Skill_Ice_OR>();
    EXPECT_TRUE(root->isThunder);
    EXPECT_EQ(root->countThunder, 3);
    EXPECT_FLOAT_EQ(root->Damage, war->baseDamage + 11);
    std::vector<Entity*> strikes = Out(skillTemplates.Thunder);
    ASSERT_EQ(strikes.size(), 3u) << "the first round comes at once";
    const Vec3 centre = fields[0]->transform.Position();
    for (Entity* s : strikes) {
        const Vec3 d = s->transform.Position() - centre;
        EXPECT_LE(std::abs(d.x), 3.0f);
        EXPECT_FLOAT_EQ(d.x, std::round(d.x)) << "whole-number x offsets";
        EXPECT_LE(std::abs(d.y), 2.5f);
        EXPECT_FLOAT_EQ(s->Get<game::Skill_Thunder>()->damage, war->baseDamage + 11);
    }
    Run(0.6f);
    EXPECT_TRUE(Out(skillTemplates.Thunder).empty()) << "the first round is over, the next not yet due";
    Run(0.6f);
    EXPECT_EQ(Out(skillTemplates.Thunder).size(), 3u);
}

// The circle slows an entering enemy by SpeedSlow unless it is slowed already; a slow larger than
// the enemy's speed is handed over as it is.
TEST_F(IceField, SlowsEnteringEnemiesOnce) {
    Caster();
    Tick();
    Entity* field = Take(names::kIce, {-60, 40});
    auto* root = field->Get<game::Skill_Ice_OR>();
    root->SpeedSlow = 1;
    root->TimeSlow = 2;
    Tick();
    std::vector<game::Enemy*> row = Row(3, 1000, 2.5f);
    row[1]->Get<game::Enemy_Effect>()->TakeEffectSlow(2, 1, true);
    row[2]->speed = 0.6f;
    for (game::Enemy* e : row)
        Circle(field).OnSensorBegin(GiveBody(e));
    EXPECT_FLOAT_EQ(row[0]->speed, 1.5f);
    EXPECT_FLOAT_EQ(row[0]->Get<game::Enemy_Effect>()->timeSlow, 2);
    EXPECT_FLOAT_EQ(row[1]->speed, 2) << "already slowed";
    EXPECT_FLOAT_EQ(row[2]->speed, 0.6f - 1);
    EXPECT_EQ(Circle(field).e.Get(), row[2]) << "the last enemy touched is remembered";
    EXPECT_FLOAT_EQ(Lost(row[0]), 0) << "the field itself deals no damage";
}

// Through the physics: an enemy walking into a field laid on the hero's path is slowed.
TEST_F(IceField, WalkingEnemyIsSlowedByTheField) {
    Caster();
    Tick();
    Entity* field = Take(names::kIce, {3, 0});
    field->Get<game::Skill_Ice_OR>()->SpeedSlow = 2;
    field->Get<game::Skill_Ice_OR>()->TimeSlow = 5;
    game::Enemy* e = MakeEnemy({{8, 0}, 1000, 3, true});
    Run(2);
    EXPECT_TRUE(e->Get<game::Enemy_Effect>()->isSlow);
    EXPECT_LT(e->speed, 3);
}

} // namespace
