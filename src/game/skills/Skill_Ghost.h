#pragma once
// The skull companion's shot: flies along its own x axis (or by the velocity it was aimed with) and
// ends at the first enemy it touches.
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"

namespace game {

class Skill_Ghost : public engine::Behaviour<Skill_Ghost> {
public:
    float damage = 0;
    /// Units per second along its own x axis when `isSkill`.
    float speed = 10;
    /// Seconds from its first frame to its end.
    float timeDestroy = 0;
    engine::Ref<engine::Rigidbody2D> rb;
    /// Flies along its own x axis instead of by a velocity.
    bool isSkill = false;
    engine::Ref<engine::GameObject> target; ///< not used
    engine::Vec2 dir2;                      ///< not used

    void Awake() override { rb = GetComponent<engine::Rigidbody2D>(); }
    void OnEnable() override { damage = 0; }
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
