#pragma once
// The run's skill parameter table on the hero. Only the entries the hero and its regeneration read
// so far; the skills add theirs.
#include "engine/core/GameObject.h"

namespace game {

class SkillManager : public engine::Behaviour<SkillManager> {
public:
    bool isMagnet = false;
    /// The pickup-attracting area (child of the hero, tagged "Magnet").
    engine::Ref<engine::GameObject> Magnet;
    /// Radius of the Magnet area's circle collider.
    float rangeMagnet = 1;
    /// Switches the hero's regeneration on.
    bool HealthRegen = true;
};

} // namespace game
