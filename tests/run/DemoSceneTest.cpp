// The engine showcase renders every look with its text, slider and button; HB_WRITE_SHOTS=1 keeps
// the picture in docs/shots.
#include <gtest/gtest.h>

#include <filesystem>

#include "content/art/Art.h"
#include "content/run/DemoScene.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "support/Shots.h"

TEST(DemoSceneTest, RendersEveryFamilyWithUi) {
    engine::PlatformConfig config;
    config.headless = true;
    config.screenshotPath = "unused.png"; // asks for the offscreen renderer
    config.dataDir = (std::filesystem::temp_directory_path() / "hb-demo-scene").string();
    engine::Platform platform(config);
    content::RegisterArt(platform.atlas());
    ASSERT_TRUE(platform.Open());
    platform.world().RegisterScene(0, "Demo", content::BuildDemoScene);
    platform.world().LoadSceneNow(0);
    for (int i = 0; i < 90; ++i)
        platform.world().Tick(1.0f / 60);
    ASSERT_NE(test_support::DrawScreen(platform), nullptr);
    EXPECT_GT(platform.render().Stats().spritesDrawn, 20u);
    EXPECT_EQ(platform.render().Stats().spriteDrawCalls, 1) << "one atlas page, one call";
    test_support::SaveShot(platform, "demo.png");
}
