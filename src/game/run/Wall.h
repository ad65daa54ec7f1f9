#pragma once
#include "engine/core/GameObject.h"

namespace game {

/// Puts experience gems that hit a wall back near the hero.
class Wall : public engine::Behaviour<Wall> {
public:
    /// The hero's scene object.
    engine::Ref<engine::GameObject> player;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnCollisionEnter2D(engine::Collision2D& collision) override;
    void OnCollisionStay2D(engine::Collision2D& collision) override;

    /// Moves a gem to the hero's position plus whole offsets in -3..2 on each axis.
    void Relocate(engine::GameObject& gem);
};

} // namespace game
