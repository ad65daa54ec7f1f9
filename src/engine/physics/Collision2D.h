#pragma once
#include <cstdint>

#include "engine/core/Math.h"

class b2Contact;

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

/// What a solid contact callback receives. Only valid during the callback: do not keep it.
class Collision2D {
public:
    /// The other collider.
    Collider2D* collider = nullptr;
    /// The other collider's object (the one carrying it, which may be a child of its body).
    GameObject* gameObject = nullptr;
    /// The other collider's body; null for a static collider.
    Rigidbody2D* rigidbody = nullptr;
    /// The collider on the object receiving the callback, and its body.
    Collider2D* ownCollider = nullptr;
    Rigidbody2D* ownRigidbody = nullptr;

    /// Unit contact normal pointing from the other collider toward this one (the way this object is
    /// pushed); zero in exit callbacks.
    Vec2 Normal() const;
    /// A world point of the contact (the mean of the manifold points); zero in exit callbacks.
    Vec2 Point() const;
    /// Number of manifold points (0 in exit callbacks).
    int ContactCount() const;
    /// The other body's velocity minus this one's, world units per second (static bodies count as 0).
    Vec2 RelativeVelocity() const;

private:
    friend class PhysicsWorld;
    b2Contact* m_contact = nullptr;
    uintptr_t m_ownSlot = 0; // the receiving collider's fixture user data
};

} // namespace engine
