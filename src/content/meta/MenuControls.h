#pragma once
// What a player outside the content layer (the app's built-in player) may use in the menu scene:
// the shop, the gold it spends and the map choice. The menu scene fills it when it is built.
#include <functional>

#include "engine/core/Handle.h"

namespace engine {
class World;
}

namespace game {
class MainMenu;
class PowerUpManager;
class SelectMap;
} // namespace game

namespace content {

struct MenuControls {
    engine::Ref<game::PowerUpManager> shop;
    engine::Ref<game::MainMenu> menu;
    engine::Ref<game::SelectMap> maps;
};

/// Called once per built menu scene with its controls.
using MenuPlayerHook = std::function<void(engine::World&, const MenuControls&)>;

} // namespace content
