// The Fire Shield: its on/off window driven by the hero pass, and the ring's one-enemy-per-rest burn.
#include "AreaSkillFixture.h"
#include "game/skills/area/Skill_FireShield.h"

using namespace area_test;

namespace {

class FireShield : public AreaSkillFixture {
  protected:
    game::Skill_FireShield* Shield() { return sk->FireShield->Get<game::Skill_FireShield>(); }
};

// On while the window timer is above 0 (damage refreshed each frame), off below 0, and back on
// once the timer has passed the negative threshold; only while the hero has a target.
TEST_F(FireShield, WindowSwitchesTheRingOnAndOff) {
    Caster([](SkillManager& s) {
        s.isSkillFireShield = true;
        s.timeFireShield = 0.5f;
        s.startTimeFireShield = 0.5f;
        s.cdFireShield = -0.4f;
        s.damageFireShield = 7;
    });
    ASSERT_TRUE(sk->FireShield);
    EXPECT_EQ(sk->FireShield->transform.Parent(), &hero->transform) << "the ring rides the hero";
    EXPECT_FALSE(sk->FireShield->IsSelfActive());
    Run(0.1f);
    EXPECT_FALSE(sk->FireShield->IsSelfActive()) << "no target, no cast";
    Enemies({{3, 0}});
    Run(0.1f);
    ASSERT_TRUE(sk->FireShield->IsSelfActive());
    EXPECT_FLOAT_EQ(Shield()->damage, war->baseDamage + 7);
    war->baseDamage += 10;
    Tick();
    EXPECT_FLOAT_EQ(Shield()->damage, war->baseDamage + 7) << "written every frame";
    Run(0.45f);
    EXPECT_FALSE(sk->FireShield->IsSelfActive()) << "off below 0";
    Run(0.4f);
    EXPECT_TRUE(sk->FireShield->IsSelfActive()) << "restarted past the threshold";
}

// One entering enemy per rest, each for damage + baseDamage; the counter hears damage alone.
// Enemies staying inside are not burnt again.
TEST_F(FireShield, BurnsOneEnteringEnemyPerRest) {
    Caster();
    Tick();
    Entity* ring = sk->FireShield.Get();
    ring->Activate(true);
    Tick(); // its first frame finds the hero
    game::Skill_FireShield* shield = Shield();
    shield->Damage(30);
    shield->timeDamage = 0;
    std::vector<game::Enemy*> row = Row(3);
    shield->OnSensorBegin(GiveBody(row[0]));
    shield->OnSensorBegin(GiveBody(row[1]));
    EXPECT_NEAR(Lost(row[0]), 30 + war->baseDamage, 0.5f);
    EXPECT_FLOAT_EQ(Lost(row[1]), 0) << "resting";
    EXPECT_FLOAT_EQ(stats->DMG_Fireshield, 30);
    Run(shield->startimeDamge + 0.05f);
    shield->OnSensorBegin(GiveBody(row[2]));
    EXPECT_NEAR(Lost(row[2]), 30 + war->baseDamage, 0.5f);
    EXPECT_FLOAT_EQ(stats->DMG_Fireshield, 60);
}

// Through the physics: an enemy walking into the lit ring is burnt.
TEST_F(FireShield, EnemyWalkingIntoTheRingIsBurnt) {
    Caster([](SkillManager& s) {
        s.isSkillFireShield = true;
        s.timeFireShield = 100;
        s.startTimeFireShield = 100;
        s.cdFireShield = -1;
    });
    game::Enemy* e = MakeEnemy({{4, 0}, 1000, 3, true});
    Run(2);
    EXPECT_GT(Lost(e), 0);
    EXPECT_GT(stats->DMG_Fireshield, 0);
}

} // namespace
