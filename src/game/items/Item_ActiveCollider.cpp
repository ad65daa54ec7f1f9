#include "game/items/Item_ActiveCollider.h"

#include "engine/core/World.h"

namespace game {

void Item_ActiveCollider::OnActivate() {
    col = Get<engine::Shape>();
    if (taked) return;
    // A pooled copy comes back armed from its last life; every placing starts inert.
    if (engine::Shape* c = col.Get()) c->SetEnabled(false);
    StartRoutine(Arm());
}

engine::Routine Item_ActiveCollider::Arm() {
    co_await engine::WaitSeconds{kArmSeconds};
    // An icon made from a live copy is marked only after it woke; it must stay inert.
    if (taked) co_return;
    if (engine::Shape* c = col.Get()) c->SetEnabled(true);
}

void Item_ActiveCollider::OnSensorStay(engine::Shape& other) {
    if (!fixWall || !other.entity().HasTag("Wall")) return;
    const int x = world().random().Range(kRescueMinX, kRescueMaxX);
    transform().SetPosition({static_cast<float>(x), kRescueY, 0});
}

} // namespace game
