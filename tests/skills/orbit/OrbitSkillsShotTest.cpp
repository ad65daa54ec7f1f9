// The four skills learnt by their cards on the hero of the real run scene, rendered offscreen:
// electric balls circling, soul swords out, bubble turrets firing, a chain bolt jumping.
// HB_WRITE_SHOTS=1 keeps the picture as docs/shots/skills_orbit.png.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/skills/orbit/ElectricBall.h"
#include "game/skills/orbit/SkillCircle.h"
#include "game/skills/orbit/Skill_Circle.h"
#include "game/skills/orbit/Skill_Circle_bullet.h"
#include "game/skills/orbit/Statikk.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;

template <class C> int LiveCount(engine::World& world) {
    int n = 0;
    const auto walk = [&n](auto&& self, Entity* go) -> void {
        if (!go->IsActiveInTree()) return;
        if (go->Get<C>()) ++n;
        for (engine::Transform* child : go->transform.Children())
            self(self, &child->entity());
    };
    for (Entity* root : world.Roots())
        walk(walk, root);
    return n;
}

/// The real run scene on the jungle map with the warrior.
class OrbitSkillsShot : public test_support::RealRun {
  protected:
    void Start() {
        Boot(test_support::PlainRun(2), test_support::RunSetup().Picture());
        Advance(0.2f);
        hero = HeroObject();
        sk = hero ? hero->Get<game::SkillManager>() : nullptr;
        levels = hero ? hero->Get<game::LevelSystem>() : nullptr;
        cards = CardHandler();
    }
    /// Each card picked `times` times.
    void Learn(int times) {
        for (int i = 0; i < times; ++i) {
            cards->ActiveEBall();
            cards->AcitveSoulSword();
            cards->ActiveBubble();
            cards->ActiveStattik();
        }
    }
    /// A level-up pauses the run on its cards; nobody else is here to take one.
    void TakeAnyCard() {
        if (levels && levels->IsChoosing()) levels->PickCard(levels->PreferredCard());
    }

    Entity* hero = nullptr;
    game::SkillManager* sk = nullptr;
    game::UpgradeManager* cards = nullptr;
    game::LevelSystem* levels = nullptr;
};

TEST_F(OrbitSkillsShot, CardsLearnEachSkillAndItsObjectsComeOut) {
    Start();
    engine::World& world = W();
    StopWaves();
    ASSERT_TRUE(hero && sk && cards);

    // A crowd of still enemies around the hero: more than five, so the swords go out.
    const engine::Vec2 offsets[] = {{3.2f, 1.2f}, {-3.5f, -1.5f}, {5.5f, -2.5f}, {-5, 2.5f},
                                    {2, -3.8f},   {-1.5f, 3.6f},  {6.5f, 2.2f},  {-6.5f, -3}};
    ASSERT_EQ(StillCrowd(offsets, 1e6f).size(), std::size(offsets));

    cards->ActiveEBall();
    cards->AcitveSoulSword();
    for (int i = 0; i < 3; ++i)
        cards->ActiveBubble();
    cards->ActiveStattik();
    EXPECT_TRUE(sk->isSkill_EBall && sk->isSkill_SoulSword && sk->isCircle && sk->isStatikk);
    if (auto* combo = hero->Get<game::Skill_Combo>()) combo->isComboEBall = true;

    Advance(2.3f); // the first sword volley is out and circling
    sk->cd_Statikk = 0;
    Advance(0.12f);
    EXPECT_EQ(LiveCount<game::ElectricBall>(world), sk->countEBall);
    EXPECT_GE(LiveCount<game::SkillCircle>(world), 1);
    EXPECT_EQ(LiveCount<game::Skill_Circle>(world), std::min(sk->count_Circle, 5));
    EXPECT_GE(LiveCount<game::Skill_Circle_bullet>(world), 1);
    EXPECT_GE(LiveCount<game::Statikk>(world), 1);

    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    test_support::SaveShot(*platform, "skills_orbit.png");

    // The run goes on with every skill out: nothing of theirs piles up.
    Advance(8);
    EXPECT_LE(LiveCount<game::ElectricBall>(world), sk->countEBall);
    EXPECT_LE(static_cast<int>(sk->slot_EBalls.size()), sk->countEBall);
    EXPECT_EQ(LiveCount<game::Skill_Circle>(world), std::min(sk->count_Circle, 5));
}

// A minute of real waves: first the balls and the bolt alone, so the crowd comes close, then every
// skill well levelled. Each deals damage, kills come, and nothing of theirs piles up.
TEST_F(OrbitSkillsShot, AMinuteOfWavesWithEverySkillOut) {
    Start();
    ASSERT_TRUE(hero && sk && cards);
    auto* warrior = hero->Get<game::Warrior>();
    ASSERT_NE(warrior, nullptr);
    warrior->maxHealth = warrior->curHealth = 1e7f; // the waves must not end the run
    auto* stats = game::Stat_Skill_Manager::stats.Get();
    ASSERT_NE(stats, nullptr);
    cards->ActiveEBall();
    cards->ActiveStattik();
    for (int second = 0; second < 60; ++second) {
        if (second == 30) Learn(4);
        Advance(1);
        TakeAnyCard();
        ASSERT_LE(static_cast<int>(sk->slot_EBalls.size()), sk->countEBall);
        ASSERT_LE(LiveCount<game::Statikk>(W()), 2) << "one bolt a cooldown, each for 1 s";
    }
    EXPECT_GT(stats->DMG_ElectricBall, 0);
    EXPECT_GT(stats->DMG_GhostSword, 0);
    EXPECT_GT(stats->DMG_Bubble, 0);
    EXPECT_GT(game::GameManager::gm->enemyDie, 0) << "the skills' hits end in real kills";
}

} // namespace
