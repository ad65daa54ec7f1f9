// The skill objects once made: whom they hit, for how much, what the results table hears, and how
// they end (back to the pool or destroyed).
#include <cmath>

#include "SkillFixture.h"
#include "engine/physics/CircleShape.h"
#include "game/skills/strike/SkilShuriken.h"
#include "game/skills/strike/SkillArrowLight.h"
#include "game/skills/strike/Skill_Ghost.h"
#include "game/skills/strike/Skill_Slash.h"
#include "game/skills/strike/Skill_Thunder.h"
#include "game/skills/strike/Skill_Water_ic.h"

using namespace skill_test;

namespace {

class SkillObjects : public SkillFixture {
  protected:
    Entity* Take(const Ref<Entity>& tpl, Vec2 at) {
        return world.pool().Take(tpl.Get(), at, Quat::Identity());
    }
    static Shape& GiveBody(game::Enemy* e) { return *e->Get<CircleShape>(); }
    static float Lost(const game::Enemy* e) { return e->maxHealth - e->curHealth; }
    /// Enemies far from everything, for contacts called by hand. The crit roll stays out of it.
    std::vector<game::Enemy*> Row(int n) {
        std::vector<game::Enemy*> out;
        for (int i = 0; i < n; ++i)
            out.push_back(MakeEnemy({{100.0f + 3 * static_cast<float>(i), 80}}));
        return out;
    }
    void NoCrits() { war->CrititalRate = 0; }
};

// Each enemy the arrow passes takes 20% less; the counter hears the value after each cut.
TEST_F(SkillObjects, LightArrowWeakensByAFifthPerEnemy) {
    MakeCaster();
    Tick();
    NoCrits();
    Entity* go = Take(skillTemplates.LightArrow, {0, -50});
    auto* arrow = go->Get<game::SkillArrowLight>();
    EXPECT_FLOAT_EQ(arrow->damage, 0) << "a pooled arrow starts empty";
    arrow->Damage(100);
    std::vector<game::Enemy*> row = Row(3);
    for (game::Enemy* e : row)
        arrow->OnSensorBegin(GiveBody(e));
    EXPECT_NEAR(Lost(row[0]), 100, 0.5f);
    EXPECT_NEAR(Lost(row[1]), 80, 0.5f);
    EXPECT_NEAR(Lost(row[2]), 64, 0.5f);
    EXPECT_NEAR(stats->DMG_LighArrow, 80 + 64 + 51.2f, 1e-3f);
    EXPECT_TRUE(go->IsActiveInTree()) << "it flies on";
}

// Every enemy that enters a strike is hit; the strike goes back to the pool after a hit.
TEST_F(SkillObjects, ThunderStrikeHitsEveryEnemyThatTouchesIt) {
    MakeCaster();
    Tick();
    NoCrits();
    std::vector<game::Enemy*> row = Row(2);
    Entity* go = Take(skillTemplates.Thunder, {0, -50});
    auto* strike = go->Get<game::Skill_Thunder>();
    EXPECT_FLOAT_EQ(strike->damage, 0);
    strike->damage = 40;
    for (game::Enemy* e : row)
        strike->OnSensorBegin(GiveBody(e));
    EXPECT_NEAR(Lost(row[0]), 40, 0.5f);
    EXPECT_NEAR(Lost(row[1]), 40, 0.5f);
    EXPECT_FLOAT_EQ(stats->DMG_Thunder, 80);
    Ref<Entity> ref = go;
    Run(strike->timeDestroy + 0.05f);
    EXPECT_TRUE(!ref || !ref->IsActiveInTree()) << "over once its time is up";
}

// The real thing through physics: a strike made on a standing enemy kills it.
TEST_F(SkillObjects, ThunderStrikeOnAnEnemyHurtsItThroughContacts) {
    MakeCaster();
    Tick();
    game::Enemy* e = MakeEnemy({{30, 30}, 30});
    Entity* go = Take(skillTemplates.Thunder, {30, 30});
    go->Get<game::Skill_Thunder>()->damage = 50;
    Run(0.1f);
    EXPECT_TRUE(e->isDead || e->curHealth < 30);
}

// A star cannot hit in its first 0.2 s, however close; then it can, and it lands where it was sent.
TEST_F(SkillObjects, RainStarIsHarmlessForItsFirstFifthOfASecond) {
    MakeCaster();
    Tick();
    Entity* go = Take(skillTemplates.Rain, {40, 20});
    auto* star = go->Get<game::Skill_Water_ic>();
    star->target = {40, 0, 0};
    star->damage = 10;
    auto* circle = go->Get<CircleShape>();
    Run(0.1f);
    EXPECT_FALSE(circle->Enabled());
    Run(0.14f);
    EXPECT_TRUE(circle->Enabled());
    Run(0.3f);
    EXPECT_NEAR(go->transform.Position().y, 0, 1e-3f);
}

// A star reused from the pool falls again: its set-up belongs to each life, not only the first.
TEST_F(SkillObjects, RainStarFallsAgainInEveryLife) {
    MakeCaster();
    Tick();
    Entity* first = Take(skillTemplates.Rain, {40, 20});
    first->Get<game::Skill_Water_ic>()->target = {40, 0, 0};
    Tick();
    world.pool().Return(first);
    Tick();
    Entity* again = Take(skillTemplates.Rain, {60, 20});
    ASSERT_EQ(again, first) << "the pool hands the same star out again";
    again->Get<game::Skill_Water_ic>()->target = {60, 5, 0};
    EXPECT_FALSE(again->Get<CircleShape>()->Enabled());
    Run(0.6f);
    EXPECT_NEAR(again->transform.Position().y, 5, 1e-3f);
}

// Unused, a slash goes back to the pool; one that hit is destroyed after timeDestroy.
TEST_F(SkillObjects, SlashReturnsUnlessItHitThenItIsDestroyed) {
    MakeCaster();
    Tick();
    Entity* idle = Take(skillTemplates.Slash, {0, -50});
    const float life = idle->Get<game::Skill_Slash>()->timeDestroy;
    Ref<Entity> idleRef = idle;
    Entity* used = Take(skillTemplates.Slash, {0, -60});
    Ref<Entity> usedRef = used;
    used->Get<game::Skill_Slash>()->OnSensorBegin(GiveBody(Row(1)[0]));
    Run(life + 0.1f);
    ASSERT_TRUE(idleRef) << "back in the pool, not destroyed";
    EXPECT_FALSE(idleRef->IsActiveInTree());
    EXPECT_FALSE(usedRef);
}

// A skull shot ends at the first enemy it touches.
TEST_F(SkillObjects, SkullShotEndsAtTheFirstEnemy) {
    MakeCaster();
    Tick();
    NoCrits();
    std::vector<game::Enemy*> row = Row(1);
    Entity* go = Take(skillTemplates.SkullShot, {0, -50});
    auto* shot = go->Get<game::Skill_Ghost>();
    shot->damage = 12;
    shot->OnSensorBegin(GiveBody(row[0]));
    EXPECT_FALSE(go->IsActiveInTree());
    EXPECT_NEAR(Lost(row[0]), 12, 0.5f);
    EXPECT_FLOAT_EQ(stats->DMG_Skull, 12);
}

// Out for a second, called back for 1.5 s, then it homes onto the hero and goes back to the pool.
TEST_F(SkillObjects, ShurikenComesBackToTheHero) {
    MakeCaster();
    Tick();
    Entity* go = Take(skillTemplates.Shuriken, {0, 0});
    auto* star = go->Get<game::SkilShuriken>();
    star->player = hero;
    star->rb->SetVelocity({15, 0});
    Run(0.9f);
    EXPECT_GT(go->transform.Position().x, 10);
    EXPECT_FALSE(star->recall);
    Run(1.7f);
    EXPECT_TRUE(star->recall);
    Run(1.5f);
    EXPECT_FALSE(go->IsActiveInTree()) << "home and back in the pool";
}

} // namespace
