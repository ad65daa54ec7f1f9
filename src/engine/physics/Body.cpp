/*
 * Gives game code one interface to a body whether or not Box2D is simulating it. Setters keep the
 * value in the component and pass it on when a b2Body exists; getters read the b2Body or fall back
 * to the kept value or the transform. OnActivate registers with the PhysicsWorld service and
 * OnDeactivate withdraws through m_physics.
 */
#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Body::OnActivate() {
    PhysicsWorld* physics = world().Service<PhysicsWorld>();
    if (!physics) {
        log::WarnOnce("physics.noservice.body", "Body: no PhysicsWorld service; bodies are not simulated");
        return;
    }
    physics->AddBody(*this);
}

void Body::OnDeactivate() {
    if (m_physics.value) m_physics.value->RemoveBody(*this);
}

Vec2 Body::Velocity() const {
    if (bodyType == BodyType::Static) return {};
    // A kinematic body reports the velocity it was given, not Box2D's current one.
    if (!m_body.value || bodyType == BodyType::Kinematic) return m_velocity;
    b2Vec2 v = m_body.value->GetLinearVelocity();
    return {v.x, v.y};
}

void Body::SetVelocity(Vec2 velocity) {
    m_velocity = velocity;
    if (m_body.value) m_body.value->SetLinearVelocity({velocity.x, velocity.y});
}

float Body::AngularVelocity() const {
    if (bodyType == BodyType::Static) return 0;
    float w = m_body.value && bodyType == BodyType::Dynamic ? m_body.value->GetAngularVelocity()
                                                            : m_angularVelocity.value;
    return w * kRad2Deg;
}

void Body::SetAngularVelocity(float degreesPerSecond) {
    // Kept in radians, as Box2D expects: 180 degrees is stored as about 3.14.
    m_angularVelocity = degreesPerSecond * kDeg2Rad;
    if (m_body.value) m_body.value->SetAngularVelocity(m_angularVelocity.value);
}

void Body::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType != BodyType::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        if (m_body.value)
            m_body.value->ApplyForceToCenter({force.x, force.y}, true);
        else
            m_pendingForce = m_pendingForce.value + force;
        return;
    }
    if (m_body.value) {
        m_body.value->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        // Without a b2Body the impulse becomes a velocity change at once: 6 on a mass of 2 adds 3.
        // A mass of 0 or less counts as 1 here, which also avoids dividing by zero.
        float m = mass > 0 ? mass : 1.0f;
        m_velocity = m_velocity.value + force / m;
    }
}

void Body::MovePosition(Vec2 position) {
    m_moveTarget = position;
    // Further calls while a request is pending only replace the target, so the body is queued
    // once.
    if (m_moveRequested.value || !m_physics.value) return;
    m_moveRequested = true;
    m_physics.value->RequestMove(*this);
}

Vec2 Body::Position() const {
    if (m_body.value) {
        b2Vec2 p = m_body.value->GetPosition();
        return {p.x, p.y};
    }
    return transform().Position().xy();
}

float Body::Rotation() const {
    if (m_body.value) return m_body.value->GetAngle() * kRad2Deg;
    return transform().EulerAngles().z;
}

void Body::RemoveBody() {
    SetEnabled(false);
    world().Destroy(this);
}

} // namespace engine
