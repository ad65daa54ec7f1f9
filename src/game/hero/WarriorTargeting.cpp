// The hero's nearest-enemy search. It runs every 0.1 s on the per-tag index (no scene scan, and no
// allocation once `enemies` has grown); between searches the attack reuses `target`.
#include "engine/core/World.h"
#include "game/hero/NearestTagged.h"
#include "game/hero/Warrior.h"

namespace game {

// With no tagged enemy at all the walk is empty and the old target (perhaps a dead enemy) is kept.
void Warrior::UpdateTarget() {
    enemies.clear();
    const NearestTagged nearest = FindNearestTagged(world(), "Enemy", transform().Position(),
                                                    [this](engine::Entity* e) { enemies.emplace_back(e); });
    if (nearest.count == 0) return;
    target = nearest.distance <= range ? nearest.object : nullptr;
}

} // namespace game
