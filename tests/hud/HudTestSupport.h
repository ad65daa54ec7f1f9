#pragma once
// A headless world with a UI system fed by a real Input at 1280 x 720 (window px = reference px),
// and the engine's event makers: one set for every UI test.
#include <gtest/gtest.h>

#include "engine/ui/UiTestSupport.h"

namespace hudtest {

using uitest::MouseButton;
using uitest::MouseMove;

/// The engine's UI test world with the input as the world's service, at 1280 x 720.
class UiWorld : public uitest::UiTest {
  protected:
    void SetUp() override {
        world.SetService(&input);
        UiTest::SetUp();
        ui.SetScreenSize({1280, 720});
    }
    static engine::Vec2 Centre(const engine::RectF& r) { return {r.x + r.w * 0.5f, r.y + r.h * 0.5f}; }
};

} // namespace hudtest
