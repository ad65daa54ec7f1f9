/*
 * Sizes the slot row; a negative count gives none.
 */
#include "game/items/InventorySystem.h"

#include "game/items/Inventory_Slot.h"

namespace game {

void InventorySystem::Resize(int count, int32_t emptyId) {
    const size_t n = count > 0 ? static_cast<size_t>(count) : 0;
    isFull.assign(n, false);
    // The empty id must match no real item, or a free slot would pass as held.
    iditem.assign(n, emptyId);
    slots.resize(n);
}

} // namespace game
