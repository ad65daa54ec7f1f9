/*
 * Turns the hero's touch into an inventory entry. Start looks up the inventory, the item panel and
 * the sprite. OnSensorBegin scans the slots: a held kind ends the scan, while a free slot met
 * first opens the panel and has Place fill a slot. Either way Count follows, which raises the
 * stack of the held kind and destroys the item.
 */
#include "game/items/GetItem.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/UiImage.h"
#include "game/items/InventorySystem.h"
#include "game/items/Inventory_Slot.h"
#include "game/items/ItemTouch.h"
#include "game/items/ItemUI.h"
#include "game/items/Item_ActiveCollider.h"

namespace game {

void GetItem::Start() {
    if (engine::Entity* hero = world().FindByTag("Player")) inventory = hero->Get<InventorySystem>();
    if (engine::Entity* panel = world().FindByTag("Item_UI")) item_ui = panel->Get<ItemUI>();
    if (!spriteR) spriteR = Get<engine::SpriteRenderer>();
}

void GetItem::OnSensorBegin(engine::Shape& other) {
    if (!item_touch::IsHero(other) || !entity().IsActiveInTree()) return;
    InventorySystem* inv = inventory.Get();
    if (!inv) return;
    // Slots fill from 0 up, so the number used is also the index of the first free one.
    const int from = inv->slotused;
    const int slotCount = static_cast<int>(inv->iditem.size());
    for (int j = 0; j < slotCount; ++j) {
        // Tested before the free slot, so a held kind never opens the panel. With kinds 4 and 7
        // held, another 7 stops at j = 1 and is only counted; a 9 reaches free slot 2, and
        // Place(2) raises slotused to 3.
        if (Holds(static_cast<size_t>(j))) break;
        if (!inv->isFull[static_cast<size_t>(j)]) {
            ShowPanel();
            Place(from);
            break; // then counted like a held kind, so a new slot starts at 1
        }
    }
    Count();
}

bool GetItem::Holds(size_t j) const {
    const InventorySystem* inv = inventory.Get();
    return inv && j < inv->iditem.size() && j < inv->isFull.size() && inv->isFull[j] &&
           inv->iditem[j] == id_item;
}

int GetItem::HeldSlot() const {
    const InventorySystem* inv = inventory.Get();
    if (!inv) return -1;
    for (size_t k = 0; k < inv->iditem.size(); ++k)
        if (Holds(k)) return static_cast<int>(k);
    return -1;
}

void GetItem::ShowPanel() {
    // ItemUI::Deactive() sets the speed again when the panel is closed.
    engine::Time::SetTimeScale(0);
    ItemUI* panel = item_ui.Get();
    if (!panel) return;
    // The fields have to be filled before Active(), which copies them to the widgets at once.
    panel->Name = Name;
    panel->Description = Description;
    if (const engine::SpriteRenderer* s = spriteR.Get()) {
        panel->item = s->look;
        panel->itemColor = s->color;
    }
    panel->Active();
}

void GetItem::Place(int from) {
    InventorySystem* inv = inventory.Get();
    const engine::SpriteRenderer* sprite = spriteR.Get();
    for (int i = from < 0 ? 0 : from; i < inv->SlotCount(); ++i) {
        const size_t at = static_cast<size_t>(i);
        if (Holds(at)) continue;
        // The flag and the id are set together because HeldSlot() needs both to find this slot
        // when Count() runs next.
        inv->isFull[at] = true;
        inv->iditem[at] = id_item;
        Inventory_Slot* slot = inv->slots[at].Get();
        if (engine::Entity* tpl = icon.Get(); tpl && slot) {
            // The copy becomes a child of the slot, so the zero position below puts it at the
            // slot's own origin.
            engine::Entity* copy = world().Clone(tpl, &slot->entity());
            copy->transform.SetLocalPosition({0, 0, 0});
            copy->transform.SetLocalScale({kIconScale, kIconScale, 0});
            if (auto* image = copy->Get<engine::UiImage>()) {
                if (sprite) {
                    image->look = sprite->look;
                    image->color = sprite->color;
                }
            }
            // The copy may sit under a hidden panel and not have woken yet: take its collider here.
            auto* col = copy->Get<engine::Shape>();
            if (col) col->SetEnabled(false);
            if (auto* guard = copy->Get<Item_ActiveCollider>()) {
                guard->taked = true;
                guard->col = col;
            }
        }
        inv->slotused += 1;
        // Count() still reads id_item after this, so the touch relies on the object outliving the
        // call to Destroy().
        world().Destroy(&entity());
        return;
    }
}

// Its raise has been applied on this touch, so a kind with no room left is used up unstored.
void GetItem::Count() {
    // For a new kind this is the slot Place() has just filled, whose stack goes from 0 to 1.
    const int k = HeldSlot();
    InventorySystem* inv = inventory.Get();
    if (k >= 0)
        if (Inventory_Slot* slot = inv->slots[static_cast<size_t>(k)].Get()) slot->stack += 1;
    world().Destroy(&entity());
}

} // namespace game
