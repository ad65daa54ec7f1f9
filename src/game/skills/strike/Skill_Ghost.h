#pragma once
// The skull companion's shot: flies along its own x axis (or by the velocity it was aimed with) and
// ends at the first enemy it touches.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Skill_Ghost : public engine::Behaviour<Skill_Ghost> {
  public:
    float damage = 0;
    /// Units per second along its own x axis when `isSkill`.
    float speed = 10;
    /// Seconds from its first frame to its end.
    float timeDestroy = 0;
    engine::Ref<engine::Body> rb;
    /// Flies along its own x axis instead of by a velocity.
    bool isSkill = false;
    engine::Ref<engine::Entity> target; ///< not used
    engine::Vec2 dir2;                  ///< not used

    void OnCreate() override { rb = Get<engine::Body>(); }
    void OnActivate() override { damage = 0; }
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
