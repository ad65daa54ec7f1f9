#pragma once
// What every item on the ground shares: only the hero's own body picks it up, and the pickup
// sound goes through the item's sound player.
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game::item_touch {

/// Volume of every item's pickup sound.
inline constexpr float kPickupVolume = 0.5f;

inline bool IsHero(const engine::Collider2D& other) {
    return other.gameObject().CompareTag("Player");
}

inline void PlayPickup(const engine::Ref<PlaysoundOnStart>& player) {
    if (PlaysoundOnStart* p = player.Get()) p->PlaySound(kPickupVolume);
}

/// Every live object tagged `tag` now, as handles (they may be gone by the time they are used).
inline void Record(engine::World& world, std::string_view tag, std::vector<engine::GameObject*>& scratch,
                   std::vector<engine::Ref<engine::GameObject>>& out) {
    scratch.clear();
    world.FindGameObjectsWithTag(tag, scratch);
    out.clear();
    for (engine::GameObject* go : scratch) out.emplace_back(go);
}

} // namespace game::item_touch
