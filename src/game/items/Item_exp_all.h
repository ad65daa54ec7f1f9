#pragma once
// Gather: every gem on the map flies to the hero, silently.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class ExpDrop;
class PlaysoundOnStart;

class Item_exp_all : public engine::Behaviour<Item_exp_all> {
  public:
    engine::Ref<ExpDrop> e;
    std::vector<engine::Ref<engine::Entity>> exp;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    std::vector<engine::Entity*> found;
};

} // namespace game
