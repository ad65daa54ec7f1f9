// The pets in the real run scene: the Skull card shows the ghost, which shoots and throws its ring;
// the collector, the purchasable companion and the archangel stand beside the hero. Rendered
// offscreen; HB_WRITE_SHOTS=1 keeps the picture as docs/shots/pets.png.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/pets/PetTemplates.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/pets/Pet_Purchase.h"
#include "game/pets/Pet_ghost.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/spawning/SpawnDirector.h"

namespace {

using engine::Entity;

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        world.Tick(1.0f / 60);
}

class RealRun {
  public:
    RealRun() : dataDir(std::filesystem::temp_directory_path() / ("hb-pets-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(dataDir);
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = 9;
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
    }
    ~RealRun() {
        platform.reset();
        std::error_code ignored;
        std::filesystem::remove_all(dataDir, ignored);
    }
    engine::World& world() { return platform->world(); }

    std::filesystem::path dataDir;
    std::unique_ptr<engine::Platform> platform;
    bool opened = false;
    Entity* hero = nullptr;
    game::SkillManager* sk = nullptr;
    game::UpgradeManager* cards = nullptr;
};

TEST(PetsShot, TheSkullCardShowsAGhostThatFights) {
    RealRun run;
    ASSERT_TRUE(run.opened);
    engine::World& world = run.world();
    if (game::SpawnDirector* director = content::FindSpawnDirector(world)) world.Destroy(&director->entity());
    ASSERT_TRUE(run.hero && run.sk && run.cards);
    game::Pet_ghost* ghost = run.cards->pet.Get();
    ASSERT_NE(ghost, nullptr) << "the card handler knows the ghost";
    EXPECT_FALSE(ghost->entity().IsSelfActive());

    const auto defs = content::JungleEnemyDefs();
    const engine::Vec2 at = run.hero->transform.Position().xy();
    const engine::Vec2 offsets[] = {{4.5f, 1.5f}, {-4.5f, -1}, {5.5f, -2.5f}, {-3.5f, 3}, {2, -3.8f}};
    std::vector<game::Enemy*> mobs;
    for (size_t i = 0; i < std::size(offsets); ++i) {
        Entity* tpl = world.FindTemplate(defs[i % defs.size()].name);
        ASSERT_NE(tpl, nullptr);
        const engine::Vec2 p = at + offsets[i];
        auto* e = world.pool().Take(tpl, {p.x, p.y, 0}, engine::Quat::Identity())->Get<game::Enemy>();
        e->target = run.hero;
        e->gm = game::GameManager::gm;
        e->canmove = false;
        e->canattack = false;
        e->timeAttack = e->startTimeAttack = 1000;
        e->maxHealth = e->curHealth = 1e6f;
        mobs.push_back(e);
    }
    // The archangel is scene data the run does not place; this picture shows it beside the hero.
    const content::PetTemplates pets = content::BuildPetTemplates(world, nullptr);
    world.Clone(pets.Archangel.Get(), {at.x + 1.5f, at.y - 1.8f, 0}, engine::Quat::Identity());
    Entity* buddy = world.Clone(pets.Buddy.Get(), {at.x - 1.0f, at.y - 0.8f, 0}, engine::Quat::Identity());

    run.cards->AcitveSkull();
    run.cards->AcitveSkull();
    run.cards->AcitveSkull(); // level 3: the ring
    EXPECT_TRUE(run.sk->isSkillSkull);
    EXPECT_TRUE(ghost->activeSkill);
    Advance(world, 2.4f);
    EXPECT_TRUE(ghost->entity().IsSelfActive());
    EXPECT_NE(ghost->target.Get(), nullptr);
    float lost = 0;
    for (const game::Enemy* e : mobs)
        lost += e->maxHealth - e->curHealth;
    EXPECT_GT(lost, 0) << "the ghost, the buddy and the angel hit";
    EXPECT_TRUE(buddy->Get<game::Pet_Purchase>()->Revived()) << "the hero stood by it with gold enough";
    auto* stats = game::Stat_Skill_Manager::stats.Get();
    ASSERT_NE(stats, nullptr);
    EXPECT_GT(stats->DMG_Skull, 0) << "the ghost's shots count for Skull";

    ghost->timeSkill = 0;
    Advance(world, 0.1f);
    engine::Renderer* r = run.platform->renderer();
    r->BeginFrame(engine::Color::Black());
    run.platform->render().DrawFrame();
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        EXPECT_TRUE(r->SavePng(HB_SOURCE_DIR "/docs/shots/pets.png"));
    }
}

} // namespace
