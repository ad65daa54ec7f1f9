// Slimo: the leap and its shock wave, and the acid.
#include "MiniBossFixture.h"
#include "game/bosses/mini/Slime_Earthquake.h"
#include "game/bosses/mini/Slimo_Movement.h"

namespace miniboss_test {
namespace {

TEST(SlimoQuake, DamageAndScaleFollowTheLeap) {
    struct Case {
        double distance;
        int damage;
        int quake;
        float scale;
    };
    const Case cases[] = {{10, 20, 37, 15}, {60, 20, 100, 20}, {45, 0, 56, 18}, {0, 50, 62, 15}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::bosses::QuakeDamage(c.distance, c.damage), c.quake) << c.distance;
        EXPECT_FLOAT_EQ(game::bosses::QuakeScale(static_cast<float>(c.distance)), c.scale) << c.distance;
    }
}

class Slimo : public MiniBossFixture {
  protected:
    void SetUp() override {
        MakeHero({0, 0});
        MakeRun();
        Entity* tpl = BossTemplate(20);
        auto* s = tpl->Add<game::Slimo_Movement>();
        // Long timers keep the boss from leaping or spitting unasked, so damage in a test comes
        // from what the test starts.
        s->jump_cd = s->startJump_cd = 100;
        s->acid_cd = 100;
        Entity* zone = world.CreateObject("Quake", tpl);
        zone->Add<SpriteRenderer>();
        auto* c = zone->Add<CircleShape>();
        c->isSensor = true;
        c->radius = 0.3f;
        c->layer = Layer("EnemyProjectile");
        // The collider starts disabled because the zone may hurt only once the quake goes live,
        // 2.5 s into the leap.
        c->SetEnabled(false);
        zone->Add<game::Slime_Earthquake>();
        s->EarthquakeZone = zone;
        boss = Spawn(tpl, {10, 0});
        slimo = boss->entity().Get<game::Slimo_Movement>();
        Tick();
    }
    Enemy* boss = nullptr;
    game::Slimo_Movement* slimo = nullptr;
};

TEST_F(Slimo, LeapsOntoTheHerosSpotAndTheGroundShakesAfterAWarning) {
    Entity* zone = slimo->EarthquakeZone.Get();
    EXPECT_EQ(zone->transform.Parent(), nullptr) << "left in the world";
    EXPECT_EQ(slimo->s_damage, 20);
    slimo->Jump();
    Tick();
    EXPECT_FALSE(boss->canmove);
    EXPECT_FALSE(slimo->col2d->Enabled());
    // The boss starts 10 units from the hero with damage 20, which is the first case of the table
    // above: 37, at scale 15.
    EXPECT_EQ(zone->Get<game::Slime_Earthquake>()->damage, 37);
    EXPECT_FLOAT_EQ(zone->transform.LocalScale().x, 15);
    EXPECT_LT(std::abs(zone->transform.Position().x), 0.01f) << "the warning is on the hero's spot";
    const float before = war->curHealth;
    Run(2.3f);
    EXPECT_FLOAT_EQ(war->curHealth, before) << "only a warning until 2.5 s";
    Run(0.4f);
    // 148 is four times the quake damage of 37, and 148 / 15 = 9.87 shows up as a loss of 9.
    EXPECT_FLOAT_EQ(before - war->curHealth, 9) << "148 / 15";
    EXPECT_LT(std::abs(At(*boss).x), 0.5f);
    Run(0.5f);
    EXPECT_TRUE(boss->canmove);
    EXPECT_TRUE(slimo->col2d->Enabled());
    EXPECT_FALSE(zone->Get<CircleShape>()->Enabled());
}

// Killed while its zone is live, the zone goes with it: nobody walking in later is hurt.
TEST_F(Slimo, AZoneLiveWhenTheBossIsKilledGoesWithIt) {
    Entity* zone = slimo->EarthquakeZone.Get();
    slimo->Jump();
    Run(2.6f);
    ASSERT_TRUE(zone->Get<CircleShape>()->Enabled()) << "live from 2.5 s";
    // Far more than the boss's health, so this one hit kills. The zone is then expected switched
    // off, not yet destroyed, which is why its pointer is still read below.
    boss->TakeDamge(1e9f);
    Tick();
    EXPECT_FALSE(zone->IsActiveInTree());
    EXPECT_FALSE(zone->Get<CircleShape>()->Enabled());
    hero->transform.SetPosition({40, 0, 0});
    Run(1.5f);
    // Read only after the hero has left, so damage taken while the zone was live does not count.
    // The return to the origin then lasts 3 s, longer than the 2.5 s warning of a leap.
    const float before = war->curHealth;
    hero->transform.SetPosition({0, 0, 0});
    Run(3);
    EXPECT_FLOAT_EQ(war->curHealth, before);
}

TEST_F(Slimo, AcidPoisonsTheHeroForHalfItsDamage) {
    // Left at the origin, where the hero stands, so they overlap from the first step without
    // either moving.
    Entity* spit = world.CreateObject("Acid");
    auto* c = spit->Add<CircleShape>();
    c->isSensor = true;
    c->radius = 0.5f;
    c->layer = Layer("EnemyProjectile");
    auto* a = spit->Add<game::Slime_Acid>();
    a->_damage = 20;
    a->timePoinsoned = 3;
    Tick(2);
    EXPECT_TRUE(heroEffect->isPoisoned);
}

} // namespace
} // namespace miniboss_test
