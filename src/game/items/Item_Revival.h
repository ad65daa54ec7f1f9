#pragma once
// Extra life: one more continue for this run, shown as a magenta "+1 Life" over the hero.
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class PlaysoundOnStart;

class Item_Revival : public engine::Behaviour<Item_Revival> {
  public:
    /// Floating-text template for the "+1 Life".
    engine::Ref<engine::Entity> t_life;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
