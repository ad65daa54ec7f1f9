#pragma once
// Per-type lists of the live render components, kept by their OnActivate/OnDeactivate so the render pass
// never scans the scene. One list per type for the whole process; each entry's world is kept beside it,
// and the pass skips entries of other worlds (tests run several worlds one after another) without
// reaching into them.

#include "engine/core/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Membership token a component embeds: copies start unregistered (Runtime resets it to 0).
struct RegistrySlot {
    Runtime<std::uint32_t> plusOne; ///< index + 1 in the registry; 0 = not registered
};

/// Registration order is kept: removal leaves a hole that the next Items() call (or an Add among many
/// holes) closes up, so sprites of equal sorting order do not swap places when another one goes away.
/// T must expose `RegistrySlot& Slot()`. Main thread only.
template <class T> class RenderRegistry {
  public:
    static void Add(T* item) {
        RegistrySlot& slot = item->Slot();
        if (slot.plusOne.value != 0) return;
        List& list = Get();
        // A run that never draws (headless) never asks for Items(): close the holes here as well, or
        // every activation would leave one behind for good.
        if (list.holes > kMinHoles && 2 * list.holes > list.items.size()) Compact(list);
        list.items.push_back(item);
        list.worlds.push_back(&item->world());
        slot.plusOne = static_cast<std::uint32_t>(list.items.size());
    }

    static void Remove(T* item) {
        RegistrySlot& slot = item->Slot();
        if (slot.plusOne.value == 0) return;
        List& list = Get();
        const std::uint32_t index = slot.plusOne.value - 1;
        if (index < list.items.size() && list.items[index] == item) {
            list.items[index] = nullptr;
            ++list.holes;
        }
        slot.plusOne = 0;
    }

    /// Live entries in registration order (all worlds). Valid until the next Add or Remove.
    static const std::vector<T*>& Items() {
        List& list = Get();
        if (list.holes > 0) Compact(list);
        return list.items;
    }

    /// Calls `fn(T&)` for each live entry of `world`, in registration order. `fn` must not add or
    /// remove entries.
    template <class Fn> static void ForEachIn(const World* world, Fn&& fn) {
        List& list = Get();
        if (list.holes > 0) Compact(list);
        const size_t n = list.items.size();
        for (size_t i = 0; i < n; ++i)
            if (list.worlds[i] == world) fn(*list.items[i]);
    }

  private:
    static constexpr std::uint32_t kMinHoles = 64;
    struct List {
        std::vector<T*> items;
        std::vector<const World*> worlds; // of each entry, so other worlds' entries are not visited
        std::uint32_t holes = 0;
    };

    static List& Get() {
        static List list;
        return list;
    }

    static void Compact(List& list) {
        size_t w = 0;
        for (size_t r = 0; r < list.items.size(); ++r) {
            T* item = list.items[r];
            if (!item) continue;
            item->Slot().plusOne = static_cast<std::uint32_t>(w + 1);
            list.worlds[w] = list.worlds[r];
            list.items[w++] = item;
        }
        list.items.resize(w);
        list.worlds.resize(w);
        list.holes = 0;
    }
};

} // namespace engine
