#pragma once
// A headless world with a TweenSystem, stepped in frames of 1/64 s so times land on exact floats.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/tween/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace tween_test {

constexpr float kFrame = 1.0f / 64.0f;

class TweenFixture : public ::testing::Test {
  protected:
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    void RunSeconds(float seconds) { Run(static_cast<int>(seconds * 64 + 0.5f)); }
    float X() const { return go->transform.Position().x; }

    std::vector<std::string> log;
    engine::World world;
    engine::TweenSystem tweens{world};
    engine::Entity* go = world.CreateObject("Mover");
};

} // namespace tween_test
