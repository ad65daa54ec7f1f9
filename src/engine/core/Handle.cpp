/*
 * Stores the slots behind weak handles and the active reference remap. Allocate reuses a freed
 * slot before growing the table, Release moves the generation on so that old handles stop
 * matching, and Rebind changes the target while keeping existing handles valid.
 */
#include "engine/core/Handle.h"

namespace engine {

thread_local const std::unordered_map<uint32_t, HandleId>* RefRemap::s_active = nullptr;

std::vector<HandleTable::Slot>& HandleTable::Slots() {
    // Slot 0 is taken from the start, so index 0 can stand for an empty handle.
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<uint32_t>& HandleTable::FreeList() {
    static std::vector<uint32_t> freeList;
    return freeList;
}

HandleId HandleTable::Allocate(Object* obj) {
    auto& slots = Slots();
    auto& freeList = FreeList();
    uint32_t index;
    if (!freeList.empty()) {
        index = freeList.back();
        freeList.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
    }
    slots[index].object = obj;
    return {index, slots[index].generation};
}

void HandleTable::Release(HandleId id) {
    auto& slots = Slots();
    // A stale id is ignored, so releasing twice cannot list a slot as free twice.
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = nullptr;
    // After {5, 1} is released, slot 5 has generation 2 and the old handle reads null. Wrapping
    // skips 0, the generation of a default HandleId.
    if (++slots[id.index].generation == 0) slots[id.index].generation = 1;
    FreeList().push_back(id.index);
}

void HandleTable::Rebind(HandleId id, Object* obj) {
    auto& slots = Slots();
    if (id.index == 0 || id.index >= slots.size() || slots[id.index].generation != id.generation) return;
    slots[id.index].object = obj;
}

} // namespace engine
