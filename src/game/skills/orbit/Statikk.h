#pragma once
// The chain bolt: it jumps from the enemy it struck to the nearest enemy not yet marked by a bolt,
// until it has struck its number of enemies or the pool takes it back.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/physics/Body.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class Statikk : public engine::Behaviour<Statikk> {
  public:
    engine::Ref<engine::Body> rb;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    /// The enemy it flies to next.
    engine::Ref<engine::Entity> target;
    float damage = 0;
    /// Enemies struck so far.
    int32_t countTarget = 0;
    /// Enemies it may strike.
    int32_t countTargetMax = 0;
    /// Lightning Sword combo: each struck enemy is stunned.
    bool combo = false;
    /// Pooled flash at each strike; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void Start() override;
    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    /// The nearest unmarked enemy within reach, or none.
    void UpdateTarget();
    void ActiveCollider();

  private:
    static constexpr float kHop = 0.07f; ///< s of each jump

    void SwitchColliderOff();

    engine::Ref<engine::Shape> _collider;
    float range = 20;
    bool canDamage = false;
    /// Game time at which the collider went off on arriving at its target.
    double m_colliderOffAt = 0;
};

} // namespace game
