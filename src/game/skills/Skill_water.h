#pragma once
// The Water ball: whatever it touches throws it back ten times faster. It deals no damage of its own;
// its template gives it a strike for that and for its end.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class Skill_water : public engine::Behaviour<Skill_water> {
public:
    engine::Ref<engine::Rigidbody2D> rb;

    void Awake() override { rb = GetComponent<engine::Rigidbody2D>(); }
    void OnTriggerEnter2D(engine::Collider2D&) override {
        if (auto* body = rb.Get()) body->SetVelocity(body->Velocity() * -10.0f);
    }
};

} // namespace game
