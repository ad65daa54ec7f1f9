// The four skills learnt by their cards on the hero of the real run scene, rendered offscreen:
// electric balls circling, soul swords out, bubble turrets firing, a chain bolt jumping.
// HB_WRITE_SHOTS=1 keeps the picture as docs/shots/skills_orbit.png.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/skills/orbit/ElectricBall.h"
#include "game/skills/orbit/SkillCircle.h"
#include "game/skills/orbit/Skill_Circle.h"
#include "game/skills/orbit/Skill_Circle_bullet.h"
#include "game/skills/orbit/Statikk.h"
#include "game/spawning/SpawnDirector.h"

namespace {

using engine::Entity;

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        world.Tick(1.0f / 60);
}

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

/// The real run scene on the jungle map with the warrior, its data in a folder of this process.
class RealRun {
  public:
    RealRun() : dataDir(std::filesystem::temp_directory_path() / ("hb-orbit-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dataDir);
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = 5;
        config.screenshotPath = "unused.png"; // asks for the offscreen renderer
        config.dataDir = dataDir.string();
        platform = std::make_unique<engine::Platform>(config);
        content::BootOptions boot;
        boot.map = 2;
        boot.hero = 0;
        content::RegisterContent(*platform, boot);
        opened = platform->Open();
        if (!opened) return;
        content::StartGame(*platform, boot);
        Advance(world(), 0.2f);
        hero = world().FindByTag("Player");
        sk = hero ? hero->Get<game::SkillManager>() : nullptr;
        auto* levels = hero ? hero->Get<game::LevelSystem>() : nullptr;
        cards = levels ? levels->UpgradeManager.Get() : nullptr;
        this->levels = levels;
    }
    ~RealRun() {
        platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    engine::World& world() { return platform->world(); }
    /// Each card picked `times` times.
    void Learn(int times) {
        for (int i = 0; i < times; ++i) {
            cards->ActiveEBall();
            cards->AcitveSoulSword();
            cards->ActiveBubble();
            cards->ActiveStattik();
        }
    }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Platform> platform;
    bool opened = false;
    Entity* hero = nullptr;
    game::SkillManager* sk = nullptr;
    game::UpgradeManager* cards = nullptr;
    game::LevelSystem* levels = nullptr;
    /// A level-up pauses the run on its cards; nobody else is here to take one.
    void TakeAnyCard() {
        if (levels && levels->IsChoosing()) levels->PickCard(levels->PreferredCard());
    }
};

TEST(OrbitSkillsShot, CardsLearnEachSkillAndItsObjectsComeOut) {
    RealRun run;
    ASSERT_TRUE(run.opened);
    engine::World& world = run.world();
    if (game::SpawnDirector* director = content::FindSpawnDirector(world)) world.Destroy(&director->entity());
    ASSERT_TRUE(run.hero && run.sk && run.cards);
    Entity* hero = run.hero;
    game::SkillManager* sk = run.sk;
    game::UpgradeManager& cards = *run.cards;

    // A crowd of still enemies around the hero: more than five, so the swords go out.
    const auto defs = content::JungleEnemyDefs();
    const engine::Vec2 at = hero->transform.Position().xy();
    const engine::Vec2 offsets[] = {{3.2f, 1.2f}, {-3.5f, -1.5f}, {5.5f, -2.5f}, {-5, 2.5f},
                                    {2, -3.8f},   {-1.5f, 3.6f},  {6.5f, 2.2f},  {-6.5f, -3}};
    for (size_t i = 0; i < std::size(offsets); ++i) {
        Entity* tpl = world.FindTemplate(defs[i % defs.size()].name);
        ASSERT_NE(tpl, nullptr);
        const engine::Vec2 p = at + offsets[i];
        auto* e = world.pool().Take(tpl, {p.x, p.y, 0}, engine::Quat::Identity())->Get<game::Enemy>();
        e->target = hero;
        e->gm = game::GameManager::gm;
        e->canmove = false;
        e->canattack = false;
        e->timeAttack = e->startTimeAttack = 1000;
        e->maxHealth = e->curHealth = 1e6f;
    }

    cards.ActiveEBall();
    cards.AcitveSoulSword();
    for (int i = 0; i < 3; ++i)
        cards.ActiveBubble();
    cards.ActiveStattik();
    EXPECT_TRUE(sk->isSkill_EBall && sk->isSkill_SoulSword && sk->isCircle && sk->isStatikk);
    if (auto* combo = hero->Get<game::Skill_Combo>()) combo->isComboEBall = true;

    Advance(world, 2.3f); // the first sword volley is out and circling
    sk->cd_Statikk = 0;
    Advance(world, 0.12f);
    EXPECT_EQ(LiveCount<game::ElectricBall>(world), sk->countEBall);
    EXPECT_GE(LiveCount<game::SkillCircle>(world), 1);
    EXPECT_EQ(LiveCount<game::Skill_Circle>(world), std::min(sk->count_Circle, 5));
    EXPECT_GE(LiveCount<game::Skill_Circle_bullet>(world), 1);
    EXPECT_GE(LiveCount<game::Statikk>(world), 1);

    engine::Renderer* r = run.platform->renderer();
    r->BeginFrame(engine::Color::Black());
    run.platform->render().DrawFrame();
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        EXPECT_TRUE(r->SavePng(HB_SOURCE_DIR "/docs/shots/skills_orbit.png"));
    }

    // The run goes on with every skill out: nothing of theirs piles up.
    Advance(world, 8);
    EXPECT_LE(LiveCount<game::ElectricBall>(world), sk->countEBall);
    EXPECT_LE(static_cast<int>(sk->slot_EBalls.size()), sk->countEBall);
    EXPECT_EQ(LiveCount<game::Skill_Circle>(world), std::min(sk->count_Circle, 5));
}

// A minute of real waves: first the balls and the bolt alone, so the crowd comes close, then every
// skill well levelled. Each deals damage, kills come, and nothing of theirs piles up.
TEST(OrbitSkillsShot, AMinuteOfWavesWithEverySkillOut) {
    RealRun run;
    ASSERT_TRUE(run.opened);
    ASSERT_TRUE(run.hero && run.sk && run.cards);
    auto* warrior = run.hero->Get<game::Warrior>();
    ASSERT_NE(warrior, nullptr);
    warrior->maxHealth = warrior->curHealth = 1e7f; // the waves must not end the run
    auto* stats = game::Stat_Skill_Manager::stats.Get();
    ASSERT_NE(stats, nullptr);
    run.cards->ActiveEBall();
    run.cards->ActiveStattik();
    for (int second = 0; second < 60; ++second) {
        if (second == 30) run.Learn(4);
        Advance(run.world(), 1);
        run.TakeAnyCard();
        ASSERT_LE(static_cast<int>(run.sk->slot_EBalls.size()), run.sk->countEBall);
        ASSERT_LE(LiveCount<game::Statikk>(run.world()), 2) << "one bolt a cooldown, each for 1 s";
    }
    EXPECT_GT(stats->DMG_ElectricBall, 0);
    EXPECT_GT(stats->DMG_GhostSword, 0);
    EXPECT_GT(stats->DMG_Bubble, 0);
    EXPECT_GT(game::GameManager::gm->enemyDie, 0) << "the skills' hits end in real kills";
}

} // namespace
