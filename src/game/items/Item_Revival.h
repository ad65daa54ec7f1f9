#pragma once
// Extra life: one more continue for this run, shown as a magenta "+1 Life" over the hero.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class PlaysoundOnStart;

class Item_Revival : public engine::Behaviour<Item_Revival> {
  public:
    /// Floating-text template for the "+1 Life".
    engine::Ref<engine::GameObject> t_life;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
