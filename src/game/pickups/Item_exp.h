#pragma once
// Fills the experience bar to the next level on touching the hero (no multiplier).
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class LevelSystem;
class PlaysoundOnStart;

class Item_exp : public engine::Behaviour<Item_exp> {
  public:
    engine::Ref<LevelSystem> level;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
