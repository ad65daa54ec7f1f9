#pragma once
// Base of the items that raise one of the hero's numbers for the rest of the run. The raise applies
// on every contact with the hero while the item exists; storing it in the inventory (GetItem, on the
// same item) is what removes it.
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"
#include "game/items/ItemTouch.h"

namespace game {

/// `D` provides `void Apply(engine::Entity& hero)` and `static constexpr bool kPlaysSound`.
template <class D>
class StatItem : public engine::Behaviour<D> {
  public:
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override { _playsoundOnStart = this->template Get<PlaysoundOnStart>(); }

    void OnSensorBegin(engine::Shape& other) override {
        if (!item_touch::IsHero(other)) return;
        if constexpr (D::kPlaysSound) item_touch::PlayPickup(_playsoundOnStart);
        static_cast<D*>(this)->Apply(other.entity());
    }
};

} // namespace game
