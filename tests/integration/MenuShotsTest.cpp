// Screenshots of the real menu scene: main menu, hero choice, map choice, shop, statistics and
// settings, for looking at after changing them. Written only with HB_WRITE_SHOTS=1, to docs/shots
// (or $HB_SHOT_DIR).
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "content/Boot.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"
#include "engine/storage/SaveStore.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace {

namespace fs = std::filesystem;

fs::path ShotDir() {
    const char* env = std::getenv("HB_SHOT_DIR");
    return env ? fs::path(env) : fs::path(HB_SOURCE_DIR "/docs/shots");
}

engine::UiButton* Find(engine::World& w, const std::string& label) {
    std::vector<engine::UiButton*> buttons;
    for (engine::Entity* root : w.Roots())
        root->FindAllInChildren(buttons);
    for (engine::UiButton* b : buttons)
        if (b->label == label) return b;
    std::vector<engine::UiText*> texts;
    for (engine::Entity* root : w.Roots())
        root->FindAllInChildren(texts);
    for (engine::UiText* t : texts)
        if (t->text == label)
            if (auto* b = t->entity().FindInParents<engine::UiButton>()) return b;
    return nullptr;
}

TEST(MenuShots, EveryPanelOfTheMenuScene) {
    if (!std::getenv("HB_WRITE_SHOTS")) GTEST_SKIP() << "set HB_WRITE_SHOTS=1 to write docs/shots/menu_*.png";
    const fs::path data = fs::temp_directory_path() / ("hb-menushots-" + std::to_string(::getpid()));
    fs::remove_all(data);
    engine::PlatformConfig config;
    config.headless = true;
    config.seed = 3;
    config.dataDir = data.string();
    config.screenshotPath = (data / "unused.png").string(); // opens the offscreen renderer
    engine::Platform platform(config);
    content::BootOptions boot;
    content::RegisterContent(platform, boot);
    ASSERT_TRUE(platform.Open());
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
    content::StartGame(platform, boot);
    engine::World& w = platform.world();
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i)
            w.Tick(1.0f / 60.0f);
    };
    auto shot = [&](const std::string& name) {
        frames(2);
        engine::Renderer* r = platform.renderer();
        ASSERT_NE(r, nullptr);
        r->BeginFrame(engine::Color::Black());
        platform.render().DrawFrame();
        fs::create_directories(ShotDir());
        EXPECT_TRUE(r->SavePng((ShotDir() / name).lexically_normal().string()));
    };
    auto click = [&](const std::string& label) {
        engine::UiButton* b = Find(w, label);
        ASSERT_NE(b, nullptr) << label;
        b->Click();
        frames(1);
    };
    frames(3);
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
    fs::remove_all(data);
}

} // namespace
