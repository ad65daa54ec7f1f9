#pragma once
// The trigger area on a child of the hero; `Enemies` lists the enemies in reach, in order of entry.
// Skills pick their enemies from it; the hero's own target comes from its tag search instead.
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class CheckTargets : public engine::Behaviour<CheckTargets> {
public:
    /// Appended on entry without a check, so an enemy that leaves and comes back between two
    /// prunings may be listed twice; trimmed on exit, pruned of destroyed objects once a second.
    std::vector<engine::Ref<engine::GameObject>> Enemies;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    /// Drops every entry whose object was destroyed.
    void RemoveList();
};

} // namespace game
