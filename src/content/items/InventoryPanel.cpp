/*
 * Gives the hero an inventory and builds its two views: a grid of slots in the inventory side
 * panel and the "NEW ITEM" window on the panel canvas. BuildInventory finds or adds the
 * InventorySystem, sizes it, lets BuildSlots connect a widget to each slot, and lets
 * BuildItemPanel create the window with its ItemUI. It works on the refs of a HUD that is already
 * built.
 */
#include "content/items/InventoryPanel.h"

#include <string>

#include "content/items/ItemPanelKeys.h"
#include "content/items/ItemTuning.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/items/InventorySystem.h"
#include "game/items/Inventory_Slot.h"
#include "game/items/ItemUI.h"
#include "game/run/GameManager.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

void BuildSlots(World& world, const RunHudRefs& hud, game::InventorySystem& inventory,
                const InventoryPanelDef& def) {
    Entity* body = hud.inventory.body.Get();
    if (!body) return;
    if (engine::UiText* placeholder = hud.inventory.placeholder.Get()) placeholder->entity().Activate(false);
    // A column count of zero or less becomes 1, which keeps the divisions below valid.
    const int columns = def.columns > 0 ? def.columns : 1;
    // Rounds up so that a part-filled last row still counts: 9 slots in 4 columns give (9 + 3) / 4
    // = 3 rows.
    const int rows = (kInventorySlots + columns - 1) / columns;
    const float pitch = def.slot + def.gap;
    // The last column has no gap after it, hence the subtraction; the height works the same way.
    const float width = static_cast<float>(columns) * pitch - def.gap;
    const float height = static_cast<float>(rows) * pitch - def.gap;
    for (int i = 0; i < kInventorySlots; ++i) {
        // Centres the grid on the body. Slots of 60 with a gap of 10 in 3 columns are 200 wide, so
        // the centres lie at -100 + 30 = -70, then 0 and 70. The row is i / columns in whole
        // numbers, and y falls with it, so slot 0 is at the top left.
        const float x = -width / 2 + def.slot / 2 + static_cast<float>(i % columns) * pitch;
        const float y = height / 2 - def.slot / 2 - static_cast<float>(i / columns) * pitch;
        engine::UiImage* box = Box(world, body, "Slot" + std::to_string(i), kCentre, {x, y},
                                   {def.slot, def.slot}, def.slotColor, 12);
        box->borderWidth = 2;
        box->borderColor = def.slotBorder;
        Entity* slot = &box->entity();
        engine::UiText* count = Label(world, slot, "Count", kBottomRight, {-20, 8}, {40, 20}, "", 18,
                                      def.countColor, engine::TextAlign::Right);
        auto* widget = slot->Add<game::Inventory_Slot>();
        widget->count = count;
        inventory.slots[static_cast<size_t>(i)] = widget;
    }
}

void BuildItemPanel(World& world, const RunHudRefs& hud, game::GameManager* gm, game::Warrior* war,
                    InventoryRefs& out, const InventoryPanelDef& def) {
    Entity* canvas = hud.panelCanvas ? &hud.panelCanvas->entity() : nullptr;
    if (!canvas) return;
    // The holder carries the tag and the components and stays active; the visible content sits
    // under "Shown", which is what gets hidden. Switching off the holder instead would stop its
    // components too.
    Entity* holder = Fill(world, canvas, "ItemPanel");
    holder->SetTag("Item_UI");
    Entity* shown = Fill(world, holder, "Shown");
    Blocker(world, shown, palette::kDim);
    engine::UiText* title = nullptr;
    engine::UiImage* window = TitledPanel(world, shown, "Window", kCentre, {0, 0}, def.windowSize, "NEW ITEM",
                                          palette::kGoldText, &title);
    title->fontSize = 44;
    Entity* w = &window->entity();
    // The corner radius is half the side, which makes the plate a circle with 14 px around the
    // icon. It starts at 96 and the name at 272, so an icon larger than 148 px would run into the
    // name.
    engine::UiImage* halo = Box(world, w, "Halo", kTop, {0, -96}, {def.iconSize + 28, def.iconSize + 28},
                                engine::Color::Hex(0x2A2F52, 0.9f), (def.iconSize + 28) / 2);
    halo->borderWidth = 2;
    halo->borderColor = palette::kGold;
    engine::UiImage* image = Box(world, &halo->entity(), "Item", kCentre, {0, 0},
                                 {def.iconSize, def.iconSize}, engine::Color::White());
    image->preserveAspect = true;
    engine::UiText* name =
        Label(world, w, "Name", kTop, {0, -272}, {480, 44}, "", 34, engine::Color::White());
    engine::UiText* text =
        Label(world, w, "Description", kTop, {0, -322}, {480, 56}, "", 22, engine::kDefaultTheme.mutedText);
    text->wrap = true;
    text->bold = false;
    out.close = Button(world, w, "Close", kBottom, {0, 24}, {220, 60}, "Take it", palette::kGo);

    auto* panel = holder->Add<game::ItemUI>();
    panel->image = image;
    panel->gameManager = gm;
    panel->t_Name = name;
    panel->t_Description = text;
    // ItemUI gets the joystick's root and, in `child`, the content it has to show and hide. `war`
    // is null when the hero has no Warrior.
    panel->joy = hud.joystick;
    panel->child = {shown};
    panel->war = war;
    out.itemUi = panel;
    engine::Ref<game::ItemUI> ref = panel;
    // The handler holds a handle rather than the raw pointer and tests it on the press.
    out.close->onClick = [ref] {
        if (game::ItemUI* p = ref.Get()) p->Deactive();
    };
    auto* keys = holder->Add<ItemPanelKeys>();
    keys->panel = panel;
    keys->close = out.close;
    // Hidden last, after the window is complete.
    shown->Activate(false);
}

} // namespace

InventoryRefs BuildInventory(World& world, Entity* hero, RunHudRefs& hud, game::GameManager* gm,
                             const InventoryPanelDef& def) {
    InventoryRefs out;
    // Without a hero neither the slots nor the item window are built, and the refs come back
    // empty.
    if (!hero) return out;
    auto* inventory = hero->Get<game::InventorySystem>();
    // An inventory already on the hero is reused, so there is no second one with its own slots.
    if (!inventory) inventory = hero->Add<game::InventorySystem>();
    // Must come before BuildSlots, which stores its widgets by index into a slot list that already
    // has its size.
    inventory->Resize(kInventorySlots, kEmptySlotId);
    out.inventory = inventory;
    BuildSlots(world, hud, *inventory, def);
    BuildItemPanel(world, hud, gm, hero->Get<game::Warrior>(), out, def);
    return out;
}

} // namespace content
