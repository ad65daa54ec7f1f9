#pragma once
// The trigger area on a child of the hero; `Enemies` lists the enemies in reach, in order of entry.
// Skills pick their enemies from it; the hero's own target comes from its tag search instead.
#include <vector>

#include "engine/core/Entity.h"

namespace game {

class CheckTargets : public engine::Behaviour<CheckTargets> {
  public:
    /// Appended on entry without a check, so an enemy that leaves and comes back between two
    /// prunings may be listed twice; trimmed on exit, pruned of destroyed objects once a second.
    std::vector<engine::Ref<engine::Entity>> Enemies;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorEnd(engine::Shape& other) override;
    /// Drops every entry whose object was destroyed.
    void RemoveList();
};

} // namespace game
