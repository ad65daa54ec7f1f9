/*
 * Joins a collider to the world's PhysicsWorld service when it is enabled and takes it out when
 * disabled; the queries ask that same physics world.
 */
#include "engine/physics/Collider2D.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Collider2D::OnEnable() {
    PhysicsWorld* physics = world().Service<PhysicsWorld>();
    if (!physics) {
        log::WarnOnce("physics.noservice", "Collider2D: no PhysicsWorld service; colliders are not simulated");
        return;
    }
    physics->AddCollider(*this);
}

void Collider2D::OnDisable() {
    // The PhysicsWorld destructor nulls this pointer, so disabling a collider that outlives it
    // does nothing.
    if (m_physics.value) m_physics.value->RemoveCollider(*this);
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return m_physics.value ? m_physics.value->AttachedRigidbody(*this) : nullptr;
}

bool Collider2D::IsSimulated() const { return m_physics.value && m_physics.value->IsSimulated(*this); }

} // namespace engine
