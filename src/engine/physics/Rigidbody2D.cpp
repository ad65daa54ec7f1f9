/*
 * Gives game code one way to read and drive a body whether or not a Box2D body exists for it at
 * that moment. Setters keep the value in the component and also pass it on when m_body is set;
 * getters fall back to the stored value or the object's transform. Enabling and disabling hand the
 * component to PhysicsWorld and take it back.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

void Rigidbody2D::OnEnable() {
    PhysicsWorld* physics = world().Service<PhysicsWorld>();
    if (!physics) {
        log::WarnOnce("physics.noservice.body", "Rigidbody2D: no PhysicsWorld service; bodies are not simulated");
        return;
    }
    physics->AddBody(*this);
}

void Rigidbody2D::OnDisable() {
    if (m_physics.value) m_physics.value->RemoveBody(*this);
}

Vec2 Rigidbody2D::Velocity() const {
    if (bodyType == BodyType2D::Static) return {};
    // A kinematic body reports the stored velocity because a MovePosition can give the Box2D body
    // another one for a single step.
    if (!m_body.value || bodyType == BodyType2D::Kinematic) return m_velocity;
    b2Vec2 v = m_body.value->GetLinearVelocity();
    return {v.x, v.y};
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Stored for static bodies too, though Velocity() reads zero while the type stays Static.
    m_velocity = velocity;
    if (m_body.value) m_body.value->SetLinearVelocity({velocity.x, velocity.y});
}

float Rigidbody2D::AngularVelocity() const {
    if (bodyType == BodyType2D::Static) return 0;
    // Both sources are in radians per second; a stored 1.5708 reads as about 90 degrees.
    float w = m_body.value && bodyType == BodyType2D::Dynamic ? m_body.value->GetAngularVelocity()
                                                              : m_angularVelocity.value;
    return w * kRad2Deg;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    m_angularVelocity = degreesPerSecond * kDeg2Rad;
    if (m_body.value) m_body.value->SetAngularVelocity(m_angularVelocity.value);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    if (bodyType != BodyType2D::Dynamic) return;
    if (mode == ForceMode2D::Force) {
        if (m_body.value) m_body.value->ApplyForceToCenter({force.x, force.y}, true);
        else m_pendingForce = m_pendingForce.value + force;
        return;
    }
    if (m_body.value) {
        m_body.value->ApplyLinearImpulseToCenter({force.x, force.y}, true);
    } else {
        // With mass 0 or less the real mass comes from the colliders and is not known here, so 1
        // kg stands in. An impulse of 6 adds 3 units per second at mass 2, and 6 at mass 0.
        float m = mass > 0 ? mass : 1.0f;
        m_velocity = m_velocity.value + force / m;
    }
}

void Rigidbody2D::MovePosition(Vec2 position) {
    m_moveTarget = position;
    // While a request is open, further calls only replace the target, so the body is queued once
    // and the last position wins.
    if (m_moveRequested.value || !m_physics.value) return;
    m_moveRequested = true;
    m_physics.value->RequestMove(*this);
}

Vec2 Rigidbody2D::Position() const {
    if (m_body.value) {
        b2Vec2 p = m_body.value->GetPosition();
        return {p.x, p.y};
    }
    return transform().Position().xy();
}

float Rigidbody2D::Rotation() const {
    if (m_body.value) return m_body.value->GetAngle() * kRad2Deg;
    return transform().EulerAngles().z;
}

void Rigidbody2D::RemoveBody() {
    // Disabling first takes the body out now; Destroy on its own acts at the end of the frame.
    SetEnabled(false);
    world().Destroy(this);
}

} // namespace engine
