#pragma once
// The hero's row of inventory slots, filled from the first one up and never emptied in a run.
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class Inventory_Slot;

class InventorySystem : public engine::Behaviour<InventorySystem> {
  public:
    /// One entry per slot, in slot order; the three arrays have the same size.
    std::vector<bool> isFull;
    std::vector<int32_t> iditem;
    std::vector<engine::Ref<Inventory_Slot>> slots;
    /// Slots filled so far.
    int32_t slotused = 0;

    int SlotCount() const { return static_cast<int>(slots.size()); }
    /// Sizes the arrays for `count` empty slots (ids `emptyId`).
    void Resize(int count, int32_t emptyId);
};

} // namespace game
