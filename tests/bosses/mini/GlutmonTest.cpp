// Glutmon's roar: the pull of the wind, the slow of the mouth and the bite.
#include "MiniBossFixture.h"
#include "game/bosses/mini/Glutmon_Absorb.h"
#include "game/bosses/mini/Glutmon_Cyclone.h"
#include "game/bosses/mini/Glutmon_Movement.h"

namespace miniboss_test {
namespace {

class Glutmon : public MiniBossFixture {
  protected:
    void SetUp() override {
        MakeHero({-20, 0});
        MakeRun();
        Entity* tpl = BossTemplate(15);
        tpl->Add<game::Glutmon_Movement>();
        Entity* wind = Area(tpl, "Cyclone", {0, 0}, 6);
        Entity* mouth = Area(tpl, "Mouth", {0, 0}, 1.5f);
        wind->Add<game::Glutmon_Cyclone>();
        mouth->Add<game::Glutmon_Absorb>();
        auto* g = tpl->Get<game::Glutmon_Movement>();
        g->CycloneZone = wind;
        g->MouthZone = mouth; // the wind finds the mouth beside it by itself
        g->startSkill_cd = g->skill_cd = 100;
        boss = Spawn(tpl, {0, 0});
        glut = boss->entity().Get<game::Glutmon_Movement>();
        Tick();
    }
    Enemy* boss = nullptr;
    game::Glutmon_Movement* glut = nullptr;
};

TEST_F(Glutmon, ASwallowedEnemyDiesWithDropsAndFeedsItsHealthPastTheMaximum) {
    Enemy* mob = Mob({0.5f, 0}, 30, true);
    Tick();
    glut->MouthOpened();
    Run(0.2f);
    EXPECT_FLOAT_EQ(mob->speed, 0.5f) << "slowed in the mouth";
    glut->Yummy();
    Run(1.0f);
    EXPECT_TRUE(mob->isDead);
    EXPECT_EQ(Count("T_ChestBoss"), 1) << "killed through the normal intake";
    EXPECT_FLOAT_EQ(boss->curHealth, 1030);
    glut->MouthClosed();
    EXPECT_EQ(boss->damage, 15);
}

TEST_F(Glutmon, TheHeroInTheMouthTakesTwiceTheSavedContactDamageAndIsSlowed) {
    hero->transform.SetPosition({0.5f, 0, 0});
    Tick();
    glut->MouthOpened();
    EXPECT_EQ(boss->damage, 0) << "no contact damage while the mouth is open";
    EXPECT_FALSE(boss->canmove);
    Run(1.0f); // past the grace of the touch that brought the hero here
    EXPECT_TRUE(heroEffect->isSlow);
    const float lost = Lost([&] { glut->Yummy(); });
    EXPECT_FLOAT_EQ(lost, 30);
    glut->MouthClosed();
    EXPECT_TRUE(boss->canmove);
    EXPECT_EQ(boss->damage, 15);
    EXPECT_FALSE(glut->MouthZone->IsActiveInTree());
}

TEST_F(Glutmon, TheWindDragsEnemiesTowardTheMouthAndLetsGoWhenClosed) {
    Enemy* mob = Mob({4, 0}, 500);
    Tick();
    glut->MouthOpened();
    Run(0.3f);
    const float x = At(*mob).x;
    EXPECT_LT(x, 3.5f);
    EXPECT_GT(x, 1.5f);
    glut->MouthClosed();
    EXPECT_TRUE(glut->CycloneZone->Get<game::Glutmon_Cyclone>()->trapped.empty());
    Run(0.1f);
    const float closed = At(*mob).x;
    Run(0.3f);
    // Walking at most (the pull would close most of the gap in that time).
    EXPECT_LT(closed - At(*mob).x, 0.2f) << "no pull once the mouth is shut";
}

TEST_F(Glutmon, TheWindPullsAStandingHeroTowardTheMouth) {
    hero->transform.SetPosition({-4, 0, 0});
    Tick();
    glut->MouthOpened();
    Tick();
    war->speed = war->maxSpeed = 5; // the fixture's hero has no class stats
    Run(0.3f);                      // 2.5 units/s toward the mouth
    EXPECT_NEAR(At(*war).x, -3.25f, 0.1f);
    glut->MouthClosed();
}

TEST_F(Glutmon, RoarsOnItsTimer) {
    glut->skill_cd = 0;
    Tick();
    EXPECT_FLOAT_EQ(glut->skill_cd, 100);
}

} // namespace
} // namespace miniboss_test
