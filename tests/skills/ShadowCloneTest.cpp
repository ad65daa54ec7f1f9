// Shadow clones: where they stand, what of the hero they keep, and when they go.
#include "SkillFixture.h"
#include "engine/physics/CircleShape.h"

using namespace skill_test;

namespace {

class ShadowClones : public SkillFixture {
  protected:
    std::vector<Entity*> Clones() {
        std::vector<Entity*> out;
        world.Tags().ForEach("FakePlayer", [&](Entity* go) { out.push_back(go); });
        return out;
    }
};

// Six asked: four clones, right, left, above, below, 0.2 s apart; the cast takes 6 x 0.2 s.
TEST_F(ShadowClones, AtMostFourAroundTheHero) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isClone = true;
        s.count_Clone = 6;
        s.cd_Start_Clone = 50;
        s.DamageClone = 0.5f;
        s.cone_timelive = 3;
        s.isSkillLightArrow = true; // the hero's own: clones lose it
        s.timeSkillLightArrow = 1000;
    });
    Enemies({{3, 3}});
    Run(0.11f);
    EXPECT_EQ(Clones().size(), 1u);
    Run(1.2f);
    const std::vector<Entity*> clones = Clones();
    ASSERT_EQ(clones.size(), 4u);
    const Vec2 sides[] = {{3, 0}, {-3, 0}, {0, 3}, {0, -3}};
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        Entity* c = clones[i];
        EXPECT_NEAR(Vec2::Distance(c->transform.Position().xy(), hero->transform.Position().xy() + sides[i]),
                    0, 1e-3f);
        auto* w = c->Get<Warrior>();
        EXPECT_FLOAT_EQ(w->baseDamage, war->baseDamage * 0.5f);
        EXPECT_FLOAT_EQ(w->startTimeBtwShots, war->startTimeBtwShots / 0.5f);
        EXPECT_EQ(c->Get<Body>(), nullptr) << "no body: it neither pushes nor is pushed";
        auto* s = c->Get<SkillManager>();
        EXPECT_FALSE(s->isClone);
        EXPECT_FALSE(s->isSkillLightArrow);
        EXPECT_FALSE(s->isMagnet);
    }
    EXPECT_EQ(world.FindByTag("Player"), hero) << "the hero is still the one the world finds";
}

// A clone follows the hero at its offset and is gone once its life is over.
TEST_F(ShadowClones, FollowTheHeroThenVanish) {
    MakeCaster([](Warrior& w) {
        auto& s = *w.Get<SkillManager>();
        s.isClone = true;
        s.count_Clone = 1;
        s.cd_Start_Clone = 50;
        s.DamageClone = 1;
        s.cone_timelive = 1;
    });
    Enemies({{3, 3}});
    Run(0.15f);
    ASSERT_EQ(Clones().size(), 1u);
    Ref<Entity> clone = Clones()[0];
    hero->transform.SetPosition({5, -2, 0});
    Tick(2);
    EXPECT_NEAR(Vec3::Distance(clone->transform.Position(), Vec3{8, -2, 0}), 0, 1e-3f);
    Run(1);
    EXPECT_FALSE(clone);
}

} // namespace
