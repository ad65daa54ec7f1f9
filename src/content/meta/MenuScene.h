#pragma once
#include "content/meta/MenuControls.h"

namespace engine {
class World;
}

namespace content {

struct MenuSceneOptions {
    /// Phones and --touch: the locked heroes' advertisement unlocks are offered.
    bool touch = false;
    /// Set when a built-in player shops and picks the map (--autoplay-shop).
    MenuPlayerHook addShopper;
};

/// Registers the menu scene (build index 0): the main menu, the hero choice with unlocks, the map
/// choice into the run scene, the power-up shop, statistics and settings.
void RegisterMenuScene(engine::World& world, const MenuSceneOptions& options = {});

} // namespace content
