// Shadow clones in the real run scene leave the world's light alone: a clone made while the hero is
// blind must not keep the world dark once the blindness is over.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "content/Boot.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/Light2D.h"
#include "game/hero/Warrior.h"
#include "game/hero/Warrior_Effect.h"
#include "game/skills/SkillManager.h"
#include "game/skills/SkillRoutines.h"
#include "game/spawning/SpawnDirector.h"

namespace {

namespace fs = std::filesystem;

TEST(CloneLight, ACloneMadeDuringBlindnessGivesTheWorldItsLightBack) {
    const fs::path dir = fs::temp_directory_path() / ("hb-clone-light-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 5;
    config.dataDir = dir.string();
    engine::Platform platform(config);
    content::BootOptions boot;
    boot.map = 2;
    boot.hero = 0;
    content::RegisterContent(platform, boot);
    ASSERT_TRUE(platform.Open());
    content::StartGame(platform, boot);
    engine::World& world = platform.world();
    auto advance = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
            world.Tick(1.0f / 60);
    };
    advance(0.2f);
    if (game::SpawnDirector* director = content::FindSpawnDirector(world)) world.Destroy(&director->entity());
    advance(0.1f);
    engine::Entity* hero = world.FindByTag("Player");
    ASSERT_NE(hero, nullptr);
    engine::Entity* system = world.Find("System/Light 2D");
    ASSERT_NE(system, nullptr);
    auto* light = system->Get<engine::Light2D>();
    const engine::Color normal = light->color;

    hero->Get<game::Warrior_Effect>()->TakeEffectBlind(1, true);
    advance(0.2f);
    ASSERT_NE(light->color, normal) << "blind: the world is dark";
    auto* war = hero->Get<game::Warrior>();
    auto* skills = hero->Get<game::SkillManager>();
    skills->count_Clone = 1;
    skills->cone_timelive = 20;
    skills->DamageClone = 0.5f;
    war->StartRoutine(game::skill_cast::SpawnClone(*war));
    advance(0.2f);
    ASSERT_NE(world.FindByTag("FakePlayer"), nullptr);
    advance(2);
    EXPECT_EQ(light->color, normal) << "the blindness is over";
    advance(5);
    EXPECT_EQ(light->color, normal) << "and stays over while the clone lives";
    EXPECT_NE(world.FindByTag("FakePlayer"), nullptr);
    std::error_code ignored;
    fs::remove_all(dir, ignored);
}

} // namespace
