#pragma once
// Gather: every gem on the map flies to the hero, silently.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class ExpDrop;
class PlaysoundOnStart;

class Item_exp_all : public engine::Behaviour<Item_exp_all> {
  public:
    engine::Ref<ExpDrop> e;
    std::vector<engine::Ref<engine::GameObject>> exp;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    std::vector<engine::GameObject*> found;
};

} // namespace game
