// Every lingering skill learnt on the hero of the real run scene, cast on a small crowd and drawn
// offscreen: the shield ring round the hero, Molotov rings, tornadoes, an ice field with its
// lightning, wisps. HB_WRITE_SHOTS=1 keeps the picture in docs/shots (skills_area.png).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Boot.h"
#include "content/enemies/EnemyTables.h"
#include "content/skills/area/AreaSkillTemplates.h"
#include "content/skills/strike/SkillTemplates.h"
#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"
#include "game/skills/SkillManager.h"
#include "game/spawning/SpawnDirector.h"

namespace {

using engine::Entity;
namespace names = content::area_skill_names;

void Advance(engine::World& world, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i)
        world.Tick(1.0f / 60);
}

int Live(const engine::World& world, const char* templateName) {
    const std::string name = std::string(templateName) + " (copy)";
    int n = 0;
    for (Entity* go : world.Roots())
        n += go->name == name && go->IsActiveInTree() ? 1 : 0;
    return n;
}

/// Every lingering skill ready now, with counts that show a few of each.
void LearnAll(game::SkillManager& s) {
    s.isSkillFireShield = true;
    s.timeFireShield = s.startTimeFireShield = 30;
    s.isFreeFire = true;
    s.cd_Freefire = 0;
    s.count_Freefire = 3;
    s.time_FreeFire = 10;
    s.isSkillTornado = true;
    s.timeSkillTornado = 0;
    s.countTornado = 2;
    s.isIce = true;
    s.cd_Ice = 0;
    s.count_Ice = 1;
    s.count_Ice_Thunder = 3;
    s.isSkillThunder = true; // the ice field's lightning
    s.timeSkillThunder = 1000;
    s.isSkillWisp = true;
    s.cd_Wisp = 0;
    s.countWisp = 2;
}

TEST(AreaSkillsShot, EveryLingeringSkillAppearsInTheRunScene) {
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 4;
    config.screenshotPath = "unused.png"; // asks for the offscreen renderer
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("hb-area-skills-" + std::to_string(::getpid()));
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
    auto* skills = hero->Get<game::SkillManager>();
    ASSERT_NE(skills, nullptr);
    ASSERT_TRUE(skills->FireShield && skills->firebolt && skills->Tornado && skills->Ice && skills->Wisp)
        << "the hero's table carries every lingering skill's template";
    hero->Get<game::Warrior>()->timeBtwShots = 1000; // the skills alone

    // A loose crowd standing round the hero.
    const auto defs = content::JungleEnemyDefs();
    const engine::Vec2 at = hero->transform.Position().xy();
    const engine::Vec2 offsets[] = {{2.5f, 1},     {-3, -1.5f}, {4, -2.5f},
                                    {-4.5f, 2.5f}, {1, 3.5f},   {-1, -3.5f}};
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
    LearnAll(*skills);
    Advance(world, 1.3f);

    EXPECT_TRUE(skills->FireShield->IsActiveInTree()) << "shield ring lit";
    EXPECT_EQ(Live(world, names::kFireRing), 3) << "Molotov rings";
    EXPECT_EQ(Live(world, names::kTornado), 2);
    EXPECT_EQ(Live(world, names::kIce), 1);
    EXPECT_EQ(Live(world, names::kWisp), 2);
    EXPECT_GT(Live(world, content::skill_names::kThunder), 0) << "the ice field's lightning";

    platform.renderer()->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    if (std::getenv("HB_WRITE_SHOTS")) {
        std::filesystem::create_directories(HB_SOURCE_DIR "/docs/shots");
        EXPECT_TRUE(platform.renderer()->SavePng(HB_SOURCE_DIR "/docs/shots/skills_area.png"));
    }
    std::error_code ignored;
    std::filesystem::remove_all(dataDir, ignored);
}

} // namespace
