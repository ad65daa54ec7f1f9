#pragma once
// What every item on the ground shares: only the hero's own body picks it up, and the pickup
// sound goes through the item's sound player.
#include "engine/core/GameObject.h"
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

} // namespace game::item_touch
