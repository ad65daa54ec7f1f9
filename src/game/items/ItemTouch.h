#pragma once
// What every item on the ground shares: only the hero's own body picks it up, and the pickup
// sound goes through the item's sound player.
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game::item_touch {

/// Volume of every item's pickup sound.
inline constexpr float kPickupVolume = 0.5f;

inline bool IsHero(const engine::Shape& other) {
    return other.entity().HasTag("Player");
}

inline void PlayPickup(const engine::Ref<PlaysoundOnStart>& player) {
    if (PlaysoundOnStart* p = player.Get()) p->PlaySound(kPickupVolume);
}

/// Every live object tagged `tag` now, as handles (they may be gone by the time they are used).
inline void Record(engine::World& world, std::string_view tag, std::vector<engine::Entity*>& scratch,
                   std::vector<engine::Ref<engine::Entity>>& out) {
    scratch.clear();
    world.FindAllByTag(tag, scratch);
    out.clear();
    for (engine::Entity* go : scratch)
        out.emplace_back(go);
}

} // namespace game::item_touch
