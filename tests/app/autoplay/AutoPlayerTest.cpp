// The built-in player on the real run scene: it walks to loot lying near the hero and picks it up,
// and food only once the hero is hurt.
#include <gtest/gtest.h>

#include <memory>

#include "app/autoplay/AutoPlayer.h"
#include "content/Boot.h"
#include "content/maps/MapDef.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace {

// Each test runs twice, once per map number. The fixture boots hero 0 headless with a fixed seed
// and in-memory storage, so no run sees another's saves.
class AutoPlayerRun : public ::testing::TestWithParam<int> {
  protected:
    void SetUp() override {
        engine::PlatformConfig config;
        config.headless = true;
        config.seed = 3;
        config.memoryStorage = true;
        platform = std::make_unique<engine::Platform>(config);
        content::BootOptions boot;
        boot.map = GetParam();
        boot.hero = 0;
        // The hook has to be set before boot is handed on: RegisterContent and StartGame both take
        // this same struct.
        boot.addPlayer = app::AttachAutoPlayer;
        content::RegisterContent(*platform, boot);
        ASSERT_TRUE(platform->Open());
        content::StartGame(*platform, boot);
        RunTo(0.2);
    }
    // The argument is a point on the world's clock, not a duration: after SetUp has run to 0.2,
    // RunTo(10) adds about 9.8 seconds.
    void RunTo(double seconds) {
        engine::World& w = platform->world();
        platform->Run([&] { return w.time().time >= seconds; });
    }
    engine::World& World() { return platform->world(); }
    engine::Entity* Hero() { return World().FindByTag("Player"); }
    // Matches by prefix, so an item whose name carries something after the given text still
    // counts.
    int Lying(const char* name) {
        int n = 0;
        World().Tags().ForEach("Item", [&](engine::Entity* e) { n += e->name.rfind(name, 0) == 0; });
        return n;
    }

    std::unique_ptr<engine::Platform> platform;
};

// Bags nearer than the player's look-ahead used to stop it a step short of them, every time.
TEST_P(AutoPlayerRun, WalksToTheTreasureRoundTheStartAndPicksItUp) {
    const content::MapDef& map = GetParam() == 1 ? content::DungeonMap() : content::JungleMap();
    ASSERT_EQ(Lying(map.treasure.item), map.treasure.count);
    const int goldBefore = game::GameManager::gm->gold;
    RunTo(10);
    EXPECT_EQ(Lying(map.treasure.item), 0) << "every bag is picked up before the crowd closes in";
    // A lower bound, so other gold picked up on the way does no harm; every bag must be worth at
    // least 40 on average.
    EXPECT_GE(game::GameManager::gm->gold - goldBefore, map.treasure.count * 40);
}

TEST_P(AutoPlayerRun, LeavesFoodForLaterAtFullHealthAndFetchesItWhenHurt) {
    auto* hero = Hero()->Get<game::Warrior>();
    const engine::Vec2 at = Hero()->transform.Position().xy();
    // Three units right and two down is about 3.6 units from the hero.
    World().pool().Take(World().FindTemplate("meat"), engine::Vec3{at.x + 3, at.y - 2, 0});
    RunTo(2);
    ASSERT_EQ(Lying("meat"), 1) << "full health: the food waits";
    hero->curHealth = hero->maxHealth * 0.4f;
    RunTo(6);
    EXPECT_EQ(Lying("meat"), 0);
    // Still above 40% after four more seconds means the meat healed more than any hits took.
    EXPECT_GT(hero->curHealth, hero->maxHealth * 0.4f);
}

INSTANTIATE_TEST_SUITE_P(BothMaps, AutoPlayerRun, ::testing::Values(1, 2),
                         [](const auto& info) { return info.param == 1 ? "dungeon" : "jungle"; });

} // namespace
