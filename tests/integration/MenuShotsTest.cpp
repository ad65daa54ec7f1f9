// Screenshots of the real menu scene: main menu, hero choice, map choice, shop, statistics and
// settings, for looking at after changing them. Written only with HB_WRITE_SHOTS=1, to docs/shots
// (or $HB_SHOT_DIR).
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/storage/SaveStore.h"
#include "engine/ui/UiButton.h"
#include "support/RealRun.h"

namespace {

class MenuShots : public test_support::RealRun {};

TEST_F(MenuShots, EveryPanelOfTheMenuScene) {
    if (!test_support::ShotsWanted()) GTEST_SKIP() << "set HB_WRITE_SHOTS=1 to write docs/shots/menu_*.png";
    // A picture-capable boot starts at the menu.
    Boot({}, test_support::RunSetup().Seed(3).Picture().BeforeStart([](engine::Platform& platform) {
        // A player some runs in: gold, a record, a few levels and the Arbelist bought.
        engine::SaveStore& save = platform.save();
        save.SaveInt("gold", 2380);
        save.SaveInt("enemydie", 1204);
        save.SaveInt("bestkills", 1377);
        save.SaveFloat("minutes1", 21);
        save.SaveFloat("seconds1", 7);
        save.SaveBool("Aberlis", true);
        for (auto [key, v] : {std::pair{"LV_BuffDamage", 2},
                              {"LV_HP", 1},
                              {"LV_FlowerBurds", 1},
                              {"LV_Regen", 3},
                              {"LV_Luck", 1}})
            save.SaveInt(key, v);
        save.SaveFloat("ExpGain", 0.1f);
        save.SaveFloat("Regen", 0.015f);
    }));
    auto shot = [&](const std::string& name) {
        Frames(2);
        test_support::WriteShot(*platform, name.c_str());
    };
    auto click = [&](const std::string& label) {
        engine::UiButton* b = AnyButton(label);
        ASSERT_NE(b, nullptr) << label;
        b->Click();
        Frames(1);
    };
    Frames(2);
    shot("menu_main.png");
    click("Power-ups");
    shot("menu_shop.png");
    click("Close");
    click("Statistics");
    shot("menu_stats.png");
    click("Close");
    click("Settings");
    shot("menu_settings.png");
    click("Close");
    click("PLAY");
    shot("menu_heroes.png");
    click("Mage");
    shot("menu_map_choice.png");
}

} // namespace
