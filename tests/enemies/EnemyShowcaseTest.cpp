// Every enemy kind of a map lined up around the hero in the real run scene, some slowed, stunned,
// poisoned, shielded, hit or dying, rendered offscreen. HB_WRITE_SHOTS=1 keeps the pictures in
// docs/shots (enemies_dungeon.png, enemies_jungle.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"

namespace {

using engine::Entity;

constexpr int kColumns = 7;
constexpr float kSpacingX = 2.5f, kSpacingY = 2.3f;

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        world.Tick(1.0f / 60);
}

/// Cells of a kColumns-wide grid centred on the hero, skipping the hero's own cell.
std::vector<engine::Vec2> Cells(size_t count, engine::Vec2 centre) {
    const int rows = static_cast<int>((count + 1 + kColumns - 1) / kColumns);
    std::vector<engine::Vec2> cells;
    for (int r = 0; r < rows && cells.size() < count; ++r)
        for (int c = 0; c < kColumns && cells.size() < count; ++c) {
            const engine::Vec2 off{(static_cast<float>(c) - (kColumns - 1) / 2.0f) * kSpacingX,
                                   ((static_cast<float>(rows) - 1) / 2.0f - static_cast<float>(r)) *
                                       kSpacingY};
            if (off.Length() < 2.0f) continue; // the hero's place
            cells.push_back(centre + off);
        }
    return cells;
}

class EnemyShowcase : public ::testing::TestWithParam<int> {};

TEST_P(EnemyShowcase, EveryKindShowsWithItsEffects) {
    const int map = GetParam();
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 3;
    config.screenshotPath = "unused.png"; // asks for the offscreen renderer
    config.dataDir =
        (std::filesystem::temp_directory_path() / ("hb-enemy-shots-" + std::to_string(map))).string();
    std::filesystem::remove_all(config.dataDir);
    engine::Platform platform(config);
    content::BootOptions boot;
    boot.map = map;
    boot.hero = 0;
    boot.debug = true;
    content::RegisterContent(platform, boot);
    ASSERT_TRUE(platform.Open());
    content::StartGame(platform, boot);
    engine::World& world = platform.world();
    Advance(world, 0.2f);
    // The line-up is placed by hand.
    if (game::SpawnDirector* director = content::FindSpawnDirector(world)) world.Destroy(&director->entity());
    Entity* hero = world.FindByTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* gm = game::GameManager::gm.Get();

    const auto defs = map == 1 ? content::DungeonEnemyDefs() : content::JungleEnemyDefs();
    const std::vector<engine::Vec2> cells = Cells(defs.size(), hero->transform.Position().xy());
    std::vector<game::Enemy*> shown;
    for (size_t i = 0; i < defs.size(); ++i) {
        Entity* tpl = world.FindTemplate(defs[i].name);
        ASSERT_NE(tpl, nullptr) << defs[i].name;
        Entity* go = world.pool().Take(tpl, {cells[i].x, cells[i].y, 0}, engine::Quat::Identity());
        auto* e = go->Get<game::Enemy>();
        e->target = hero;
        e->gm = gm;
        e->canmove = false;
        e->canattack = false;
        e->timeAttack = e->startTimeAttack = 1000;
        shown.push_back(e);
    }
    Advance(world, 1.0f);
    for (size_t i = 0; i < shown.size(); ++i) {
        auto* ef = shown[i]->Get<game::Enemy_Effect>();
        switch (i % 6) {
        case 1:
            ef->TakeEffectSlow(0, 10, true);
            break;
        case 3:
            ef->TakeEffectStun(10, 0);
            break;
        case 4:
            ef->TakeEffectPoison(1, 10, true);
            ef->poisonStack = 2;
            break;
        case 5:
            ef->TakeEffectStatikk();
            break;
        default:
            break;
        }
        if (shown[i]->Suicidal)
            if (auto* a = shown[i]->ani.Get()) a->SetBool("Boom", true);
    }
    Advance(world, 0.4f);
    // Two fall, three take a hit just before the picture.
    for (game::Enemy* e : {shown[0], shown[shown.size() / 2]})
        e->TakeDamge(e->curHealth + e->curArmor);
    Advance(world, 0.2f);
    for (size_t i : {2u, 5u, 8u})
        shown[i]->TakeDamge(17);
    Advance(world, 0.1f);

    if (Entity* cam = world.Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 6.5f;
    engine::Renderer* r = platform.renderer();
    ASSERT_NE(r, nullptr);
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    EXPECT_GT(platform.render().Stats().spritesDrawn, 2 * defs.size()) << "each enemy with its shadow";
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        const std::string name = map == 1 ? "enemies_dungeon.png" : "enemies_jungle.png";
        EXPECT_TRUE(r->SavePng(std::string(HB_SOURCE_DIR "/docs/shots/") + name));
    }
}

INSTANTIATE_TEST_SUITE_P(BothMaps, EnemyShowcase, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "Dungeon" : "Jungle"; });

} // namespace
