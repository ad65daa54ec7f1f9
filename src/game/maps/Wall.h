#pragma once
#include "engine/core/Entity.h"

namespace game {

/// Puts experience gems that hit a wall back near the hero.
class Wall : public engine::Behaviour<Wall> {
  public:
    /// The hero's scene object.
    engine::Ref<engine::Entity> player;

    void OnSensorBegin(engine::Shape& other) override;
    void OnContactBegin(engine::Contact& collision) override;
    void OnContactStay(engine::Contact& collision) override;

    /// Moves a gem to the hero's position plus whole offsets in -3..2 on each axis.
    void Relocate(engine::Entity& gem);
};

} // namespace game
