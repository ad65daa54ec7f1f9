#pragma once
// Fills the experience bar to the next level on touching the hero (no multiplier).
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class LevelSystem;
class PlaysoundOnStart;

class Item_exp : public engine::Behaviour<Item_exp> {
  public:
    engine::Ref<LevelSystem> level;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
