#pragma once
// A ghost sword of the Vengeful Spirit: circles its boss until launched, then flies to the point it
// was aimed at, lies there a moment and fades away. Copied per cast, not pooled.
#include <cstdint>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/core/Routine.h"
#include "engine/physics/Shape.h"
#include "engine/render/TrailRenderer.h"

namespace game {

class Skill_Boss_Vengeful : public engine::Behaviour<Skill_Boss_Vengeful> {
  public:
    /// The boss it circles.
    engine::Ref<engine::Entity> circle;
    /// True while circling.
    bool canmove = true;
    /// True once launched.
    bool canattack = false;
    /// Where it flies once launched.
    engine::Vec3 target;
    /// Launch speed, units per second.
    float speed = 25;
    engine::Ref<engine::Animator> animator;
    engine::Ref<engine::TrailRenderer> trailRenderer;
    int32_t damage = 0;
    engine::Ref<engine::Shape> col;
    /// Keeps pointing at `target` until it lands.
    bool rotation = true;
    /// Degrees per second about the boss while circling.
    float orbitSpeed = 150;
    /// Seconds from landing to the "Destroy" trigger, and to the end.
    float fadeAfter = 2.5f;
    float destroyAfter = 3.3f;

    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    void Circle(engine::Vec3 centre);
    void Fly();
    void Aim();
    engine::Routine DestroyObject();
    bool m_landed = false;
};

} // namespace game
