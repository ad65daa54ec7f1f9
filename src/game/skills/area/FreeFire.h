#pragma once
// The Molotov bottle: dropped from above the hero, it falls onto its landing point in 0.5 s and
// leaves a fire ring there, then goes back to the pool at once.
#include "engine/core/Entity.h"

namespace game {

class FreeFire : public engine::Behaviour<FreeFire> {
  public:
    /// The landing point.
    engine::Vec3 enemy;
    /// Template of the ring left on landing.
    engine::Ref<engine::Entity> bailua;
    /// Handed to the ring.
    float damage = 0;
    /// Seconds the ring burns, handed to it.
    float timeDestroy = 0;

    void Update() override;
    /// Stores the landing point and starts the fall onto it.
    void MoveToEnemy(float x, float y, float z);
};

} // namespace game
