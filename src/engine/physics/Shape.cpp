/*
 * Hands a shape to the world's PhysicsWorld service on activation and takes it out on
 * deactivation; the queries go through the m_physics pointer and answer null or false while it is
 * unset.
 */
#include "engine/physics/Shape.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Shape::OnActivate() {
    PhysicsWorld* physics = world().Service<PhysicsWorld>();
    if (!physics) {
        log::WarnOnce("physics.noservice", "Shape: no PhysicsWorld service; shapes are not simulated");
        return;
    }
    physics->AddShape(*this);
}

void Shape::OnDeactivate() {
    if (m_physics.value) m_physics.value->RemoveShape(*this);
}

Body* Shape::AttachedBody() const {
    return m_physics.value ? m_physics.value->AttachedBody(*this) : nullptr;
}

bool Shape::IsSimulated() const {
    return m_physics.value && m_physics.value->IsSimulated(*this);
}

} // namespace engine
