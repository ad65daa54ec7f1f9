/*
 * Answers a callback's questions about one contact by reading the live Box2D contact on demand.
 * Without a contact pointer the normal, point and count come back as zero, while the relative
 * velocity needs only the two bodies.
 */
#include "engine/physics/Contact.h"

#include <box2d/box2d.h>

#include "engine/physics/Body.h"

namespace engine {

Vec2 Contact::Normal() const {
    if (!m_contact) return {};
    b2WorldManifold wm;
    m_contact->GetWorldManifold(&wm);
    Vec2 n{wm.normal.x, wm.normal.y}; // Box2D's points from A to B
    bool ownIsA = m_contact->GetFixtureA()->GetUserData().pointer == m_ownSlot;
    // If the receiver is fixture A, a normal of (0, 1) leads away from it and is flipped to (0,
    // -1).
    return ownIsA ? -n : n;
}

Vec2 Contact::Point() const {
    int count = ContactCount();
    if (count == 0) return {};
    b2WorldManifold wm;
    m_contact->GetWorldManifold(&wm);
    Vec2 sum;
    for (int i = 0; i < count; ++i)
        sum += Vec2{wm.points[i].x, wm.points[i].y};
    return sum / static_cast<float>(count);
}

int Contact::ContactCount() const {
    return m_contact ? m_contact->GetManifold()->pointCount : 0;
}

Vec2 Contact::RelativeVelocity() const {
    Vec2 other = bodyComponent ? bodyComponent->Velocity() : Vec2{};
    Vec2 own = ownBody ? ownBody->Velocity() : Vec2{};
    return other - own;
}

} // namespace engine
