// The eight combo pickups lying round the hero in the real run scene, one more just taken (its
// combo's name rising over the hero). HB_WRITE_SHOTS=1 keeps the picture as docs/shots/combo_pickups.png.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "content/Boot.h"
#include "content/skills/combo/ComboTuning.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/skills/combo/Skill_Combo.h"
#include "game/spawning/SpawnDirector.h"

namespace {

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5f); ++i)
        world.Tick(1.0f / 60);
}

TEST(ComboShot, TheEightPickupsRoundTheHero) {
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 3;
    config.screenshotPath = "unused.png"; // asks for the offscreen renderer
    config.dataDir = (std::filesystem::temp_directory_path() / "hb-combo-shot").string();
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
    const engine::Vec3 at = hero->transform.Position();

    // Two rows of four, clear of the hero.
    unsigned placed = 0;
    for (size_t i = 0; i < content::kComboPickups.size(); ++i) {
        const content::ComboPickupDef& def = content::kComboPickups[i];
        engine::Entity* tpl = world.FindTemplate(def.name);
        if (!tpl) continue; // the Molotov's comes with the items' Item_007
        auto* sprite = tpl->Get<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->look, engine::kNoLook) << def.name << " has its own look";
        const float x = -2.7f + 1.8f * static_cast<float>(i % 4);
        const float y = i < 4 ? 1.9f : -1.9f;
        world.Clone(tpl, at + engine::Vec3{x, y, 0}, engine::Quat::Identity());
        ++placed;
    }
    EXPECT_GE(placed, 7u);
    world.Clone(world.FindTemplate("combo_Slash"), at, engine::Quat::Identity());
    Advance(world, 0.3f);
    EXPECT_TRUE(hero->Get<game::Skill_Combo>()->isComboSlash) << "the one at the hero's feet is taken";

    if (engine::Entity* cam = world.Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 4;
    engine::Renderer* r = platform.renderer();
    ASSERT_NE(r, nullptr);
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    EXPECT_GT(platform.render().Stats().spritesDrawn, placed) << "the pickups and the hero";
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        EXPECT_TRUE(r->SavePng(HB_SOURCE_DIR "/docs/shots/combo_pickups.png"));
    }
}

} // namespace
