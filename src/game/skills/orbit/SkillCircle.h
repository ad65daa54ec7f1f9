#pragma once
// A ghost sword of the Soul Sword volley: still, then circling the hero, then flying through five
// enemy positions (redrawn every second) and gone after the fifth. It waits while the map holds five
// enemies or fewer.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/CapsuleShape.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class SkillCircle : public engine::Behaviour<SkillCircle> {
  public:
    static constexpr int kPoints = 5;
    static constexpr float kOrbitSpeed = 150; ///< degrees per second around `circle`

    /// What it circles: the hero.
    engine::Ref<engine::Entity> circle;
    /// Orbit phase.
    bool canmove = false;
    /// Attack phase.
    bool canattack = false;
    /// Every enemy found at the last refresh.
    std::vector<engine::Ref<engine::Entity>> enemies;
    engine::Ref<engine::Entity> target;     ///< not used
    engine::Ref<engine::Entity> targetTemp; ///< not used
    /// Index of the next point.
    int32_t targetIndex = 0;
    /// Units per second in the attack phase.
    float speed = 12;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    std::array<engine::Vec3, kPoints> currentPoint{};
    float damage = 0;
    engine::Ref<engine::CapsuleShape> col;
    /// Pooled flash at each hit; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    /// Lists the enemies and draws the five points among them.
    void updatetarget();

  private:
    void Orbit();
    void Charge();
};

} // namespace game
