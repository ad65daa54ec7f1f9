#pragma once
#include <cstdint>

#include "engine/core/Math.h"

class b2Contact;

namespace engine {

class Shape;
class Entity;
class Body;

/// What a solid contact callback receives. Only valid during the callback: do not keep it.
class Contact {
  public:
    /// The other shape.
    Shape* shape = nullptr;
    /// The other shape's object (the one carrying it, which may be a child of its body).
    Entity* entity = nullptr;
    /// The other shape's body; null for a static shape.
    Body* bodyComponent = nullptr;
    /// The shape on the object receiving the callback, and its body.
    Shape* ownShape = nullptr;
    Body* ownBody = nullptr;

    /// Unit contact normal pointing from the other shape toward this one (the way this object is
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
    uintptr_t m_ownSlot = 0; // the receiving shape's fixture user data
};

} // namespace engine
