#pragma once
// The Water ball: whatever it touches throws it back ten times faster. It deals no damage of its own;
// its template gives it a strike for that and for its end.
#include "engine/core/Entity.h"
#include "engine/physics/Body.h"

namespace game {

class Skill_water : public engine::Behaviour<Skill_water> {
  public:
    engine::Ref<engine::Body> rb;

    void OnCreate() override { rb = Get<engine::Body>(); }
    void OnSensorBegin(engine::Shape&) override {
        if (auto* body = rb.Get()) body->SetVelocity(body->Velocity() * -10.0f);
    }
};

} // namespace game
