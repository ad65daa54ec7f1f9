// The built-in player's shopping: the session starts in the menu, gold goes on the cheapest levels
// until none is affordable, then the chosen map's run starts.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "app/autoplay/ShopPlayer.h"
#include "content/meta/MetaTuning.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"
#include "support/RealRun.h"

namespace {

namespace fs = std::filesystem;

TEST(ShopPlayer, SpendsOnTheCheapestLevelsThenPlaysTheChosenMap) {
    // The process id keeps runs side by side apart, and clearing the directory first drops saves
    // left by an earlier process with the same id.
    const fs::path dir = fs::temp_directory_path() / ("hb-shopper-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    content::BootOptions boot;
    boot.map = 1;
    boot.addShopper = app::AttachShopPlayer;
    const content::PowerUpDef& d = content::kPowerUps;
    // Enough for the two cheapest first levels and not for a third.
    std::vector<int> firsts = {d.price_BuffDamage[0], d.price_Buff_AtkSpeed[0], d.price_MoveSpeed[0],
                               d.price_HP[0],         d.price_FlowerBurds[0],   d.price_Regen[0],
                               d.price_Reroll[0],     d.price_GodHand[0],       d.price_Luck[0],
                               d.price_Revive[0],     d.price_Armor[0]};
    std::sort(firsts.begin(), firsts.end());
    // One coin short of the three cheapest. With first prices of 10, 20 and 30 the purse is 59:
    // two purchases leave 29, which does not buy the third.
    const int gold = firsts[0] + firsts[1] + firsts[2] - 1;
    // The gold goes into the save before the game starts, so the shopper finds it when the menu
    // opens.
    auto booted = test_support::BootRun(boot, dir,
                                        test_support::RunSetup().Seed(2).BeforeStart(
                                            [gold](engine::Platform& p) { p.save().SaveInt("gold", gold); }));
    ASSERT_TRUE(booted);
    engine::Platform& platform = *booted;
    engine::World& world = platform.world();
    EXPECT_EQ(world.ActiveSceneIndex(), 0) << "a shopping player starts in the menu";
    // Ten ticks at most, so a shopper that never leaves the menu fails the next check instead of
    // hanging the test.
    for (int i = 0; i < 10 && world.ActiveSceneIndex() == 0; ++i)
        world.Tick(1.0f / 60);
    EXPECT_EQ(world.ActiveSceneIndex(), 1) << "then plays";
    EXPECT_EQ(platform.prefs().GetInt("SelectMap"), 1) << "the map chosen on the command line";
    const int left = platform.save().LoadInt("gold");
    EXPECT_LT(left, firsts[2]) << "nothing affordable is left unbought";
    EXPECT_GE(left, 0);
    int levels = 0;
    for (const char* key : {"LV_BuffDamage", "LV_AtkSpeed", "LV_MoveSpeed", "LV_HP", "LV_FlowerBurds",
                            "LV_Regen", "LV_Reroll", "LV_Godhand", "LV_Luck", "LV_Revive", "Lv_Armor"})
        levels += platform.save().LoadInt(key);
    // A minimum rather than an exact count, since a second level of something already bought also
    // adds to the sum.
    EXPECT_GE(levels, 2);
    // The platform is destroyed before its directory is removed, so nothing it does on the way out
    // can put files back. The platform and world references dangle from here on.
    booted.reset();
    fs::remove_all(dir);
}

} // namespace
