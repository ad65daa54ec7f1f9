// A boss chest mid-roll in the real run scene, rendered offscreen: the open chest with five items
// flashing above it, a plain and a gold chest closed beside it. HB_WRITE_SHOTS=1 keeps the picture as
// docs/shots/chest_roll.png.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "content/Boot.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/anim/Animator.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/chests/Chest.h"
#include "game/hero/Warrior.h"
#include "game/spawning/SpawnDirector.h"

namespace {

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
        world.Tick(1.0f / 60);
}

TEST(ChestShot, AChestMidRollInTheRun) {
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 3;
    config.screenshotPath = "unused.png"; // asks for the offscreen renderer
    config.dataDir = (std::filesystem::temp_directory_path() / "hb-chest-shot").string();
    std::filesystem::remove_all(config.dataDir);
    engine::Platform platform(config);
    content::BootOptions boot;
    boot.map = 2;
    boot.hero = 0;
    boot.debug = true;
    content::RegisterContent(platform, boot);
    ASSERT_TRUE(platform.Open());
    content::StartGame(platform, boot);
    engine::World& world = platform.world();
    Advance(world, 0.2f);
    if (game::SpawnDirector* director = content::FindSpawnDirector(world)) world.Destroy(&director->entity());
    engine::Entity* hero = world.FindByTag("Player");
    ASSERT_NE(hero, nullptr);
    hero->Get<game::Warrior>()->luck = 0.9f; // five items

    engine::Entity* tpl = world.FindTemplate("chestBoss");
    ASSERT_NE(tpl, nullptr);
    const engine::Vec3 at = hero->transform.Position();
    engine::Entity* go = world.pool().Take(tpl, at, engine::Quat::Identity());
    auto* chest = go->Get<game::Chest>();
    ASSERT_NE(chest, nullptr);
    for (int i = 0; i < 10 && !chest->Opener(); ++i)
        Advance(world, 1.0f / 60);
    ASSERT_NE(chest->Opener(), nullptr) << "the hero touched it";
    // The hero steps aside for the picture; the lid takes a moment, then the items flash. The two
    // other kinds wait closed beside it.
    hero->transform.SetPosition(at + engine::Vec3{-2.6f, -0.9f, 0});
    for (const auto& [name, dx] : {std::pair{"chest", 2.6f}, std::pair{"chest_Gold", 4.4f}})
        world.pool().Take(world.FindTemplate(name), at + engine::Vec3{dx, -1.6f, 0},
                          engine::Quat::Identity());
    for (int i = 0; i < 120 && !chest->ItemsOnShow()[0]; ++i)
        Advance(world, 1.0f / 60);
    ASSERT_NE(chest->ItemsOnShow()[0], nullptr) << "the roll started";
    Advance(world, 0.15f);
    EXPECT_FALSE(chest->ItemsOnShow()[0]->Enabled()) << "still rolling";

    if (engine::Entity* cam = world.Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 4.5f;
    engine::Renderer* r = platform.renderer();
    ASSERT_NE(r, nullptr);
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    EXPECT_GT(platform.render().Stats().spritesDrawn, 7u) << "the chest, its shadow and five items at least";
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        EXPECT_TRUE(r->SavePng(HB_SOURCE_DIR "/docs/shots/chest_roll.png"));
    }
}

} // namespace
