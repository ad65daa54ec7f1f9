#pragma once
// A fixed sum of gold, collected on touching the hero.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class GameManager;

class Coin : public engine::Behaviour<Coin> {
  public:
    int32_t GoldTake = 0;
    engine::Ref<GameManager> gm;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
