#pragma once
// A card of the card wheel: once let go it circles the world origin, staying upright.
#include "engine/core/Entity.h"

namespace game {

class CardGacha : public engine::Behaviour<CardGacha> {
  public:
    /// Degrees per second about the origin.
    static constexpr float kDegreesPerSecond = 100;

    bool canmove = false;

    void Update() override;
};

} // namespace game
