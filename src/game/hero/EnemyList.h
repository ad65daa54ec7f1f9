#pragma once
// Small operations on the lists of enemies that areas keep (the hero's in-reach area, poison clouds).
#include <algorithm>
#include <vector>

#include "engine/core/Entity.h"

namespace game {

using EnemyList = std::vector<engine::Ref<engine::Entity>>;

/// Removes the first entry that refers to `go`, if any.
inline void RemoveFirst(EnemyList& list, const engine::Entity* go) {
    auto it = std::find_if(list.begin(), list.end(), [go](const auto& e) { return e.Get() == go; });
    if (it != list.end()) list.erase(it);
}

inline bool Contains(const EnemyList& list, const engine::Entity* go) {
    return std::any_of(list.begin(), list.end(), [go](const auto& e) { return e.Get() == go; });
}

} // namespace game
