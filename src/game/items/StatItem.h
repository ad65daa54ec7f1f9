#pragma once
// Base of the items that raise one of the hero's numbers for the rest of the run. The raise applies
// once, on the first contact with the hero; the inventory pickup (GetItem, on the same item) then
// removes the item, stored or not.
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"
#include "game/items/ItemTouch.h"

namespace game {

/// `D` provides `void Apply(engine::Entity& hero)` and `static constexpr bool kPlaysSound`.
template <class D> class StatItem : public engine::Behaviour<D> {
  public:
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void Start() override { _playsoundOnStart = this->template Get<PlaysoundOnStart>(); }
    void OnActivate() override { m_applied = false; }

    void OnSensorBegin(engine::Shape& other) override {
        if (m_applied || !item_touch::IsHero(other)) return;
        m_applied = true;
        if constexpr (D::kPlaysSound) item_touch::PlayPickup(_playsoundOnStart);
        static_cast<D*>(this)->Apply(other.entity());
    }

  private:
    /// One item, one raise: it could otherwise be touched again before it is gone.
    bool m_applied = false;
};

} // namespace game
