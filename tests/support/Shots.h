#pragma once
// Pictures a test keeps for looking at: asked for with HB_WRITE_SHOTS=1, written to the source
// tree's docs/shots or to $HB_SHOT_DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/platform/Platform.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Renderer.h"

namespace test_support {

/// Draws the screen as it stands into the offscreen picture of a platform booted with one.
inline engine::Renderer* DrawScreen(engine::Platform& platform) {
    engine::Renderer* r = platform.renderer();
    EXPECT_NE(r, nullptr) << "booted without a picture";
    if (!r) return nullptr;
    r->BeginFrame(engine::Color::Black());
    platform.render().DrawFrame();
    return r;
}

/// HB_WRITE_SHOTS=1 asks the tests to keep their pictures.
inline bool ShotsWanted() {
    const char* env = std::getenv("HB_WRITE_SHOTS");
    return env && std::string(env) != "0";
}

/// Where a kept picture `name` goes: docs/shots of the source tree, or $HB_SHOT_DIR.
inline std::string ShotPath(const std::string& name) {
    const char* env = std::getenv("HB_SHOT_DIR");
    const std::filesystem::path out =
        env ? std::filesystem::path(env) : std::filesystem::path(HB_SOURCE_DIR) / "docs/shots";
    std::filesystem::create_directories(out);
    return (out / name).lexically_normal().string();
}

/// With HB_WRITE_SHOTS=1, the picture drawn last to ShotPath(`name`).
inline void SaveShot(engine::Platform& platform, const char* name) {
    if (!ShotsWanted()) return;
    engine::Renderer* r = platform.renderer();
    ASSERT_NE(r, nullptr);
    EXPECT_TRUE(r->SavePng(ShotPath(name)));
}

/// With HB_WRITE_SHOTS=1, the screen as it stands to ShotPath(`name`); needs a platform booted
/// with a picture.
inline void WriteShot(engine::Platform& platform, const char* name) {
    if (!ShotsWanted()) return;
    if (DrawScreen(platform)) SaveShot(platform, name);
}

} // namespace test_support
