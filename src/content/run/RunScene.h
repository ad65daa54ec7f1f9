#pragma once
#include "content/run/RunControls.h"

namespace engine {
class World;
}

namespace content {

struct RunSceneOptions {
    bool debug = false;               // the run manager's debug mode and the debug panel
    bool touch = false;               // on-screen joystick play
    RunPlayerHook addPlayer;          // set when a built-in player drives the hero
    bool playerLeavesForMenu = false; // that player ends a run in the menu (to shop) instead of restarting
};

/// Registers the run scene (build index 1): both maps, the hero, the run's managers and the HUD.
void RegisterRunScene(engine::World& world, const RunSceneOptions& options);

} // namespace content
