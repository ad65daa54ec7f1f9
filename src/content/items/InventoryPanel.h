#pragma once
// The run's inventory: the hero's InventorySystem, the slot grid inside the HUD's inventory side
// panel, and the item panel (tag "Item_UI") shown when a new kind of item is picked up. The panel
// closes with its button, Enter / pad A on it, or Escape / pad B.
#include "content/hud/RunHud.h"

namespace game {
class GameManager;
class InventorySystem;
class ItemUI;
} // namespace game

namespace content {

struct InventoryPanelDef {
    int columns = 3;
    float slot = 84, gap = 10;
    engine::Color slotColor = engine::Color::Hex(0x1B2236, 0.95f);
    engine::Color slotBorder = engine::Color::Hex(0x5B6A94);
    engine::Color countColor = engine::Color::Hex(0xFFE27A);
    engine::Vec2 windowSize{560, 480};
    float iconSize = 128;
};

struct InventoryRefs {
    engine::Ref<game::InventorySystem> inventory;
    engine::Ref<game::ItemUI> itemUi;
    engine::Ref<engine::UiButton> close;
};

/// Call after BuildRunHud and WireManagers (the joystick and the run manager are taken from them).
InventoryRefs BuildInventory(engine::World& world, engine::Entity* hero, RunHudRefs& hud,
                             game::GameManager* gm, const InventoryPanelDef& def = {});

} // namespace content
