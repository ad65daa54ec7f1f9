// The bosses in the real run scene: every scheduled boss that has skills carries them, and two of
// them caught mid-skill, rendered offscreen. HB_WRITE_SHOTS=1 keeps the pictures as
// docs/shots/boss_death.png and docs/shots/boss_wedingo.png.
#include <gtest/gtest.h>

#include <string>

#include "content/bosses/BossSkillTemplates.h"
#include "content/bosses/BossSkillTuning.h"
#include "content/bosses/BossTemplates.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "game/bosses/Boss_Death.h"
#include "game/bosses/Boss_GoblinKing.h"
#include "game/bosses/Boss_Leaf.h"
#include "game/bosses/Boss_Vengeful.h"
#include "game/bosses/Boss_Wedingo.h"
#include "game/bosses/Skill_Boss_Death.h"
#include "game/bosses/Skill_Red_Death.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"
#include "game/run/MenuComplete.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;
using engine::Vec3;

// Boots the real scene for a map, then drops chosen bosses beside the hero instead of waiting for
// the schedule. Start has to run before Bring, which places the boss relative to the hero. With a
// range of 0 the hero does not disturb the fight.
class BossRun : public test_support::RealRun {
  protected:
    void Start(int map) {
        hero = BootStill(test_support::DebugRun(map), test_support::RunSetup().Picture());
        ASSERT_NE(hero, nullptr);
        hero->Get<game::Warrior>()->range = 0; // the hero watches
    }

    // Takes a live copy of the named boss from the pool, or returns null if there is no such
    // template. The links to the hero and the game manager are filled in here, because the boss
    // does not come through the run's own spawning.
    game::Enemy* Bring(const char* name, Vec3 offset) {
        engine::World& world = platform->world();
        Entity* tpl = world.FindTemplate(name);
        if (!tpl) return nullptr;
        Entity* go = world.pool().Take(tpl, hero->transform.Position() + offset, engine::Quat::Identity());
        auto* e = go->Get<game::Enemy>();
        e->_Warrior = hero->Get<game::Warrior>();
        e->target = hero;
        e->gm = game::GameManager::gm;
        return e;
    }

    /// Live root objects whose name starts with `prefix`.
    int LiveStartingWith(const char* prefix) {
        // rfind with position 0 can match only at the very start of the name, which makes it a
        // prefix test. Objects parented to something else are not roots and are not counted.
        int n = 0;
        for (Entity* root : W().Roots())
            if (root->IsActiveInTree() && root->name.rfind(prefix, 0) == 0) ++n;
        return n;
    }

    // Sets the camera size, draws a frame and saves it. The sprite count guards against a picture
    // that is nearly empty.
    void Shoot(const char* file) {
        engine::World& world = platform->world();
        if (Entity* cam = world.Find("Main Camera"))
            if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 6.5f;
        ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
        EXPECT_GT(platform->render().Stats().spritesDrawn, 10u);
        test_support::SaveShot(*platform, file);
    }

    Entity* hero = nullptr;
};

// Each row says which skill components a boss template must have and which it must lack.
// Boss_RedDeath, for example, has the teleport and the summons but no scythes.
TEST_F(BossRun, ScheduledBossesCarryTheirSkillsOnceAndTheFinalOnesEndTheRun) {
    Start(1);
    engine::World& world = platform->world();
    const struct {
        const char* boss;
        bool death, scythes, summons, heal, roots, swords, slashes;
    } cases[] = {
        {"Boss_Slimo", 0, 0, 0, 0, 0, 0, 0},    {"Boss_GoblinKing", 0, 0, 0, 1, 0, 0, 0},
        {"Boss_Leaf", 0, 0, 0, 0, 1, 0, 0},     {"Boss_Pumpking", 0, 0, 0, 0, 0, 0, 0},
        {"Boss_Wedingo", 0, 0, 0, 0, 0, 0, 1},  {"Boss_Glutmon", 0, 0, 0, 0, 0, 0, 0},
        {"Boss_Vengeful", 0, 0, 0, 0, 0, 1, 0}, {"Boss_AbyssSlimo", 0, 0, 0, 0, 0, 0, 0},
        {"Boss_RedDeath", 1, 0, 1, 0, 0, 0, 0}, {"Boss_PaleWedingo", 0, 0, 0, 0, 0, 0, 1},
        {"Boss_Death", 1, 1, 0, 0, 0, 0, 0},
    };
    // The scene has already attached the skills, so this repeat must leave the templates alone;
    // the count of at most one ring component below would show a double.
    content::AttachBossSkills(world, nullptr); // a second call adds nothing
    for (const auto& c : cases) {
        Entity* t = world.FindTemplate(c.boss);
        ASSERT_NE(t, nullptr) << c.boss;
        std::vector<game::Boss_Wedingo*> rings;
        t->GetAll<game::Boss_Wedingo>(rings);
        EXPECT_LE(rings.size(), 1u) << c.boss;
        EXPECT_EQ(t->Get<game::Boss_Death>() != nullptr, c.death) << c.boss;
        EXPECT_EQ(t->Get<game::Skill_Boss_Death>() != nullptr, c.scythes) << c.boss;
        EXPECT_EQ(t->Get<game::Skill_Red_Death>() != nullptr, c.summons) << c.boss;
        EXPECT_EQ(t->Get<game::Boss_GoblinKing>() != nullptr, c.heal) << c.boss;
        EXPECT_EQ(t->Get<game::Boss_Leaf>() != nullptr, c.roots) << c.boss;
        EXPECT_EQ(t->Get<game::Boss_Vengeful>() != nullptr, c.swords) << c.boss;
        EXPECT_EQ(t->Get<game::Boss_Wedingo>() != nullptr, c.slashes) << c.boss;
        // Every skill that waits for a clip finds its clip.
        auto* animator = t->Get<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        // A skill that waits for a clip would never be cast if the controller had no state of that
        // name, so a negative index fails here.
        const auto& controller = *animator->Controller();
        if (c.death) {
            EXPECT_GE(controller.StateIndex("Tele_In"), 0) << c.boss;
        }
        if (c.slashes) {
            EXPECT_GE(controller.StateIndex("Skill"), 0) << c.boss;
        }
        if (c.roots) {
            EXPECT_GE(controller.StateIndex("Skill1"), 0) << c.boss;
        }
        if (c.heal) {
            EXPECT_GE(controller.StateIndex("Regen"), 0) << c.boss;
        }
        if (c.summons) {
            EXPECT_NE(t->Get<game::Skill_Red_Death>()->enemy.Get(), nullptr);
        }
    }
    EXPECT_TRUE(world.FindTemplate("Boss_Death")->Get<game::Enemy>()->isFinalBoss);
    EXPECT_TRUE(world.FindTemplate("Boss_Wedingo")->Get<game::Enemy>()->isFinalBoss);
}

// The boss starts about 11.4 units away, beyond the 8 within which it walks. The 0.1 s wait and
// the roughly 1.4 s teleport fit into the 1.6 s, so it must be free to move again.
TEST_F(BossRun, DeathTeleportsNextToTheHeroAndCastsItsScythes) {
    Start(1);
    game::Enemy* death = Bring("Boss_Death", {11, 3, 0});
    ASSERT_NE(death, nullptr);
    auto* tele = death->entity().Get<game::Boss_Death>();
    tele->timeTele = 0.1f;
    Advance(1.6f);
    const Vec3 off = death->transform().Position() - hero->transform.Position();
    // The farthest landing spot, nine off on both axes, is about 12.7 units away, just under the
    // limit.
    EXPECT_LT(off.xy().Length(), 13.0f) << "landed by the hero";
    EXPECT_TRUE(death->canmove);
    death->curHealth = death->maxHealth * 0.4f; // the tight ring
    death->entity().Get<game::Skill_Boss_Death>()->cd_Skill = 0;
    // A tight ring sends a scythe every 0.2 s, twelve at most in this time. Asking for six leaves
    // room for a delayed start and for scythes that hit the hero and went back.
    Advance(2.3f);
    const int live = LiveStartingWith("BossSkill_Scythe");
    EXPECT_GE(live, 6);
    Shoot("boss_death.png");
}

// Below half health each wave has twelve slashes. The expired timer only raises the trigger; the
// boss's real clip then makes the cast.
TEST_F(BossRun, TheWedingoSendsOutItsSlashRings) {
    Start(2);
    game::Enemy* wedingo = Bring("Boss_Wedingo", {2.5f, 1.0f, 0});
    ASSERT_NE(wedingo, nullptr);
    Advance(0.05f); // past the first frame, which fills the health
    wedingo->curHealth = wedingo->maxHealth * 0.45f;
    wedingo->entity().Get<game::Boss_Wedingo>()->cd_Skill = 0;
    // Has to cover the clip's run-up to the cast and the 0.3 s between the two waves.
    Advance(1.05f);
    const int live = LiveStartingWith("BossSkill_Slash");
    EXPECT_GE(live, 14) << "two waves of twelve at half health, less what hit the hero";
    Shoot("boss_wedingo.png");
}

// The skills that wait for a clip get cast by the real boss clips.
TEST_F(BossRun, TheBossClipsCastTheHealTheRootsAndTheSwords) {
    Start(2);
    engine::World& world = platform->world();
    game::Enemy* king = Bring("Boss_GoblinKing", {6, 0, 0});
    ASSERT_NE(king, nullptr);
    Advance(0.05f); // past the first frame, which fills the health
    king->entity().Get<game::Boss_GoblinKing>()->time_regen = 0;
    king->curHealth = king->maxHealth * 0.2f;
    game::Enemy* leaf = Bring("Boss_Leaf", {-6, 0, 0});
    ASSERT_NE(leaf, nullptr);
    auto* roots = leaf->entity().Get<game::Boss_Leaf>();
    roots->timeSkill1 = 0;
    game::Enemy* spirit = Bring("Boss_Vengeful", {0, 6, 0});
    ASSERT_NE(spirit, nullptr);
    spirit->timeAttack = 0;
    Advance(1.5f);
    // 20% plus one quarter is 45%; a second heal would have made it 70%.
    EXPECT_NEAR(king->curHealth, king->maxHealth * 0.45f, 1) << "healed a quarter once";
    // The timer was set to 0 above, so a value over 1 can only come from a restart.
    EXPECT_GT(roots->timeSkill1, 1) << "cast, timer restarted";
    int roots_out = 0, swords = 0;
    for (Entity* root : world.Roots()) {
        if (!root->IsActiveInTree()) continue;
        if (root->name.rfind("BossSkill_Roots", 0) == 0) ++roots_out;
        if (root->name.rfind("BossSkill_GhostSword", 0) == 0) ++swords;
    }
    EXPECT_GT(roots_out, 0);
    const auto* holder = spirit->entity().Get<game::Boss_Vengeful>()->slot_sword.Get();
    ASSERT_NE(holder, nullptr);
    // A sword may still hang under the boss's holder or already be a root object, so both places
    // are counted.
    EXPECT_GT(swords + holder->transform.ChildCount(), 0) << "swords raised";
}

// A final boss killed with its skill objects out still opens the run-complete screen.
TEST_F(BossRun, KillingTheFinalBossMidSkillCompletesTheRun) {
    // Each map is paired with its own final boss, and each boss is killed in a run of its own.
    const struct {
        int map;
        const char* boss;
    } cases[] = {{1, "Boss_Death"}, {2, "Boss_Wedingo"}};
    for (const auto& c : cases) {
        Start(c.map);
        game::Enemy* boss = Bring(c.boss, {3, 0, 0});
        ASSERT_NE(boss, nullptr) << c.boss;
        // A boss carries one of these two ring skills, so each lookup may come back null. The
        // expired timer gets skill objects out before the kill.
        if (auto* ring = boss->entity().Get<game::Skill_Boss_Death>()) ring->cd_Skill = 0;
        if (auto* ring = boss->entity().Get<game::Boss_Wedingo>()) ring->cd_Skill = 0;
        Advance(1.0f);
        game::MenuComplete* complete = game::MenuComplete::_menuComplete.Get();
        ASSERT_NE(complete, nullptr);
        ASSERT_FALSE(complete->child.empty());
        // Closed before the blow, so the same check afterwards shows that the death opened it.
        EXPECT_FALSE(complete->child[0]->IsSelfActive()) << c.boss;
        boss->TakeDamge(boss->curHealth * 10);
        EXPECT_TRUE(boss->isDead) << c.boss;
        EXPECT_TRUE(complete->child[0]->IsSelfActive()) << c.boss;
        // The completed run stands still behind the screen.
        EXPECT_EQ(engine::Time::TimeScale(), 0) << c.boss;
        // Takes the finished run down, so the next case boots a fresh one.
        platform.reset();
    }
}

} // namespace
