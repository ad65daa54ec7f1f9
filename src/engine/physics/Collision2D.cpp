/*
 * Answers a contact callback's questions by reading the Box2D contact on demand; without one, the
 * normal, point and count come back zero.
 */
#include "engine/physics/Collision2D.h"

#include <box2d/box2d.h>

#include "engine/physics/Rigidbody2D.h"

namespace engine {

Vec2 Collision2D::Normal() const {
    if (!m_contact) return {};
    b2WorldManifold wm;
    m_contact->GetWorldManifold(&wm);
    Vec2 n{wm.normal.x, wm.normal.y}; // Box2D's points from A to B
    // The result must point toward the receiver, so it is flipped when the receiver's fixture is
    // A.
    bool ownIsA = m_contact->GetFixtureA()->GetUserData().pointer == m_ownSlot;
    return ownIsA ? -n : n;
}

Vec2 Collision2D::Point() const {
    int count = ContactCount();
    if (count == 0) return {};
    b2WorldManifold wm;
    m_contact->GetWorldManifold(&wm);
    Vec2 sum;
    for (int i = 0; i < count; ++i) sum += Vec2{wm.points[i].x, wm.points[i].y};
    return sum / static_cast<float>(count);
}

int Collision2D::ContactCount() const { return m_contact ? m_contact->GetManifold()->pointCount : 0; }

Vec2 Collision2D::RelativeVelocity() const {
    // A null body counts as standing still: other at (1, 0) against a static collider gives (1,
    // 0).
    Vec2 other = rigidbody ? rigidbody->Velocity() : Vec2{};
    Vec2 own = ownRigidbody ? ownRigidbody->Velocity() : Vec2{};
    return other - own;
}

} // namespace engine
