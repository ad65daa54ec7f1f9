// The blinded hero in the real run scene, rendered offscreen: the world goes dark and only the
// hero's own light shows the ground and the enemies close by. HB_WRITE_SHOTS=1 keeps the picture
// in docs/shots (hero_blind.png).
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/hero/HeroTuning.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light2D.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior_Effect.h"
#include "game/run/GameManager.h"
#include "game/spawning/SpawnDirector.h"

namespace {

using engine::Entity;

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        world.Tick(1.0f / 60);
}

/// Mean brightness (0..255) of a square of the frame around (x, y).
float Brightness(SDL_Surface* frame, int x, int y, int half = 12) {
    float sum = 0;
    int n = 0;
    for (int py = y - half; py <= y + half; ++py)
        for (int px = x - half; px <= x + half; ++px) {
            if (px < 0 || py < 0 || px >= frame->w || py >= frame->h) continue;
            const auto* row =
                static_cast<const Uint8*>(frame->pixels) + static_cast<size_t>(py) * frame->pitch;
            Uint8 r, g, b;
            SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[px], frame->format, &r, &g, &b);
            sum += (r + g + b) / 3.0f;
            ++n;
        }
    return n ? sum / static_cast<float>(n) : 0;
}

struct Sample {
    float centre, corner;
};

Sample DrawAndSample(engine::Platform& platform) {
    engine::Renderer* r = platform.renderer();
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    SDL_Surface* frame = r->ReadPixels();
    if (!frame) return {};
    // The hero sits in the middle of the follow camera's view; a corner is well beyond its light.
    const Sample s{Brightness(frame, frame->w / 2, frame->h / 2 + 40),
                   Brightness(frame, frame->w / 8, frame->h - 60)};
    SDL_FreeSurface(frame);
    return s;
}

TEST(HeroBlindShot, BlindnessDarkensAllButTheHerosLight) {
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 5;
    config.screenshotPath = "unused.png"; // asks for the offscreen renderer
    // Per process: other build trees may run this test at the same time.
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("hb-hero-blind-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    config.dataDir = dataDir.string();
    engine::Platform platform(config);
    content::BootOptions boot;
    boot.map = 2;
    boot.hero = 0;
    content::RegisterContent(platform, boot);
    ASSERT_TRUE(platform.Open());
    content::StartGame(platform, boot);
    engine::World& world = platform.world();
    Advance(world, 0.2f);
    if (game::SpawnDirector* director = content::FindSpawnDirector(world)) world.Destroy(&director->entity());
    Entity* hero = world.FindByTag("Player");
    ASSERT_NE(hero, nullptr);
    auto* effect = hero->Get<game::Warrior_Effect>();
    ASSERT_NE(effect, nullptr);

    // A few enemies inside and beyond the hero's light, standing still.
    const auto defs = content::JungleEnemyDefs();
    const engine::Vec2 at = hero->transform.Position().xy();
    const engine::Vec2 offsets[] = {{2.2f, 0.8f}, {-3.5f, -1.5f}, {7.5f, 3}, {-8, 3.5f}, {4, -3.8f}};
    for (size_t i = 0; i < std::size(offsets) && i < defs.size(); ++i) {
        Entity* tpl = world.FindTemplate(defs[i].name);
        ASSERT_NE(tpl, nullptr) << defs[i].name;
        const engine::Vec2 p = at + offsets[i];
        auto* e = world.pool().Take(tpl, {p.x, p.y, 0}, engine::Quat::Identity())->Get<game::Enemy>();
        e->target = hero;
        e->gm = game::GameManager::gm;
        e->canmove = false;
        e->canattack = false;
        e->timeAttack = e->startTimeAttack = 1000;
    }
    Advance(world, 0.5f);
    const Sample seeing = DrawAndSample(platform);

    effect->TakeEffectBlind(10, true);
    Advance(world, 0.5f);
    Entity* system = world.Find("System/Light 2D");
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->Get<engine::Light2D>()->color, content::kHeroEffect.worldColor);
    EXPECT_EQ(hero->Get<engine::Light2D>()->color, content::kHeroEffect.playerSightColor);
    const Sample blind = DrawAndSample(platform);
    EXPECT_LT(blind.corner, seeing.corner * 0.35f) << "the world beyond the light goes dark";
    EXPECT_GT(blind.centre, blind.corner * 3) << "the hero's light still shows the ground near it";
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        EXPECT_TRUE(platform.renderer()->SavePng(HB_SOURCE_DIR "/docs/shots/hero_blind.png"));
    }

    Advance(world, 10);
    EXPECT_FALSE(effect->isBlinded);
    const Sample after = DrawAndSample(platform);
    EXPECT_NEAR(after.corner, seeing.corner, seeing.corner * 0.15f) << "the map's own light is back";
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

} // namespace
