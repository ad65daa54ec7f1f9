#pragma once
// A headless world with an AnimatorSystem, stepped in frames of 1/64 s so state times are exact.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"

namespace anim_test {

constexpr float kFrame = 1.0f / 64.0f;

/// Logs every operation it is asked for as "Op@frame"; `handle` decides whether it takes it.
class Receiver : public engine::Behaviour<Receiver> {
  public:
    explicit Receiver(std::vector<std::string>* log = nullptr) : sink(log) {}
    std::vector<std::string>* sink;
    std::function<bool(std::string_view)> handle;
    bool CallOperation(std::string_view op) override {
        if (sink) sink->push_back(std::string(op) + "@" + std::to_string(world().time().frameCount));
        return handle ? handle(op) : true;
    }
};

class AnimatorFixture : public ::testing::Test {
  protected:
    engine::Animator* Attach(engine::Entity* obj = nullptr) {
        obj = obj ? obj : go;
        receiver = obj->Add<Receiver>(&log);
        return obj->Add<engine::Animator>(ctrl);
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i)
            world.Tick(kFrame);
    }
    size_t Count(const std::string& prefix) const {
        size_t n = 0;
        for (const std::string& s : log)
            n += s.rfind(prefix + "@", 0) == 0;
        return n;
    }

    std::vector<std::string> log; // before the world: its teardown still runs exit hooks
    engine::World world;
    engine::AnimatorSystem animators{world};
    std::shared_ptr<engine::AnimatorController> ctrl = std::make_shared<engine::AnimatorController>("Test");
    engine::Entity* go = world.CreateObject("Animated");
    Receiver* receiver = nullptr;
};

} // namespace anim_test
