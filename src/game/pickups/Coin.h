#pragma once
// A fixed sum of gold, collected on touching the hero.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class GameManager;

class Coin : public engine::Behaviour<Coin> {
  public:
    int32_t GoldTake = 0;
    engine::Ref<GameManager> gm;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
