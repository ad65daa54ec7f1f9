#include "game/items/Item_ActiveCollider.h"

#include "engine/core/World.h"

namespace game {

void Item_ActiveCollider::OnEnable() {
    col = GetComponent<engine::Collider2D>();
    if (taked) return;
    // A pooled copy comes back armed from its last life; every placing starts inert.
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(false);
    StartCoroutine(Arm());
}

engine::Routine Item_ActiveCollider::Arm() {
    co_await engine::WaitSeconds{kArmSeconds};
    // An icon made from a live copy is marked only after it woke; it must stay inert.
    if (taked) co_return;
    if (engine::Collider2D* c = col.Get()) c->SetEnabled(true);
}

void Item_ActiveCollider::OnTriggerStay2D(engine::Collider2D& other) {
    if (!fixWall || !other.gameObject().CompareTag("Wall")) return;
    const int x = world().random().Range(kRescueMinX, kRescueMaxX);
    transform().SetPosition({static_cast<float>(x), kRescueY, 0});
}

} // namespace game
