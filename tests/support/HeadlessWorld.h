#pragma once
// The headless world every feature fixture stands on: a World with the services game code looks
// for (input, in-memory preferences and, where asked, a save store), the physics system with the
// game's layers and solver passes, the animator system, and fixed 0.02 s frames. A fixture says which parts
// it wants, so a test sees exactly the world it was written against.
#include <gtest/gtest.h>

#include <optional>

#include "content/PhysicsSetup.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

namespace test_support {

inline constexpr float kFrame = 0.02f;

struct WorldParts {
    bool physics = true;    ///< the physics system steps the world
    bool gameLayers = true; ///< with the game's layers, collision matrix and solver passes
    bool animators = true;  ///< animators advance and fire their events
    bool input = true;      ///< an Input service
    bool saves = false;     ///< a SaveStore service
};

class HeadlessWorld : public ::testing::Test {
  protected:
    explicit HeadlessWorld(WorldParts parts = {}) {
        if (parts.animators) animators.emplace(world);
        if (parts.physics) {
            if (parts.gameLayers) {
                content::SetUpPhysicsLayers(phys.Layers());
                content::SetUpPhysicsSolver(phys);
            }
            world.AddSystem(&phys);
            world.SetService(&phys);
        }
        if (parts.input) world.SetService(&input);
        world.SetService(&prefs);
        if (parts.saves) world.SetService(&store);
    }
    ~HeadlessWorld() override { world.DestroyAllObjects(); }

    /// Fixed-length frames, as a headless run steps them.
    void Tick(int frames = 1, float dt = kFrame) {
        for (int i = 0; i < frames; ++i)
            world.Tick(dt);
    }
    /// Frames until `seconds` at the fixed frame length have passed (game time only moves while
    /// the time scale is not 0).
    void Run(float seconds) { Tick(static_cast<int>(seconds / kFrame + 0.5f)); }

    engine::World world;
    std::optional<engine::AnimatorSystem> animators;
    engine::PhysicsWorld phys;
    engine::Input input;
    engine::Preferences prefs;
    engine::SaveStore store;
};

} // namespace test_support
