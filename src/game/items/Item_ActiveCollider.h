#pragma once
// On every item: the item is inert for a moment after it is placed (so a chest's roll can settle),
// and one that lands inside a wall is thrown back onto open ground.
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class Item_ActiveCollider : public engine::Behaviour<Item_ActiveCollider> {
  public:
    /// Seconds after placing until the hero can pick the item up.
    static constexpr float kArmSeconds = 0.2f;
    /// The rescue lands on (x, kRescueY) with x a whole number in [kRescueMinX, kRescueMaxX).
    static constexpr int kRescueMinX = -50, kRescueMaxX = 50;
    static constexpr float kRescueY = 10;

    engine::Ref<engine::Shape> col;
    bool fixWall = false;
    /// This copy is an inventory icon: it never arms.
    bool taked = false;

    void OnActivate() override;
    void OnSensorStay(engine::Shape& other) override;

  private:
    engine::Routine Arm();
};

} // namespace game
