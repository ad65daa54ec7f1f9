#pragma once
// What a player outside the content layer (the built-in player of the app) may see and answer in a
// run: the hero, the pausing choices and the loss panel. The run scene fills it when it is built.
#include <functional>

#include "engine/core/Handle.h"

namespace engine {
class Entity;
class World;
} // namespace engine

namespace content {

struct RunControls {
    engine::Ref<engine::Entity> hero;
    /// True while a pausing choice waits (cards, item panel, run complete, results); `decide` answers it.
    std::function<bool()> choicePending;
    std::function<void()> decide;
    /// True while the loss panel is up; `revive` continues the run or starts over.
    std::function<bool()> lost;
    std::function<void()> revive;
};

/// Called once per built run scene with its controls; the app attaches its built-in player here.
using RunPlayerHook = std::function<void(engine::World&, const RunControls&)>;

} // namespace content
