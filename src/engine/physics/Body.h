#pragma once
// A body: makes its object (and the shapes on it and on children without a body of their own)
// move under the simulation. After each physics step the body writes its object's world position
// and, unless rotation is frozen, its z rotation; before each step a body whose object game code
// moved is teleported there.
//
// Added or enabled at run time, the body joins at the next physics step. Disabling or destroying it
// ends the contacts of its shapes at once (both sides hear the exit) and its shapes turn into
// static shapes at the next step.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType : uint8_t {
    /// Moved by velocity, forces and contacts.
    Dynamic,
    /// Moved only by its velocity (or MovePosition): no forces or gravity, never pushed, passes
    /// through static and kinematic shapes, pushes dynamic bodies; all its contacts report.
    Kinematic,
    /// Never moves by itself; follows its object when game code moves it.
    Static,
};

enum class ForceMode2D : uint8_t {
    /// Newtons, acting over the next physics step.
    Force,
    /// Newton-seconds, changing the velocity at once.
    Impulse,
};

class Body : public Behaviour<Body> {
  public:
    /// Takes effect at the next step (changing it ends the body's contacts).
    BodyType bodyType = BodyType::Dynamic;
    /// kg. 0 or less: from the shapes' density and area.
    float mass = 1;
    /// Multiplies the world gravity (which is zero unless the game sets it).
    float gravityScale = 1;
    bool freezeRotation = false;
    /// Linear damping, 1/s.
    float linearDrag = 0;
    /// Angular damping, 1/s.
    float angularDrag = 0.05f;
    /// The body only senses (projectiles, pickups): it moves by its velocity, drag and forces alone,
    /// is never pushed and pushes nothing, and all its shapes act as sensors, matched by the engine's
    /// own grid rather than Box2D — far cheaper by the thousand, with the same sensor callbacks at
    /// the same point of the step. Takes effect at the next step (changing it ends its contacts).
    bool overlapOnly = false;

    /// World units per second.
    Vec2 Velocity() const;
    void SetVelocity(Vec2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// Force mode acts during the next step; impulse mode changes the velocity now. Ignored by
    /// kinematic and static bodies.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to `position` during the next step, meeting whatever is in the way (the
    /// velocity that gets it there is used for that step only). Call it each step to keep moving.
    void MovePosition(Vec2 position);

    /// World position: the body's while simulated, else the object's.
    Vec2 Position() const;
    /// Degrees about z.
    float Rotation() const;
    /// Whether the body is in the simulation now (built at a physics step, not removed since).
    bool IsSimulated() const { return m_body.value != nullptr || m_sensing.value; }

    /// Takes the body out now: its contacts end at once, its shapes become static shapes at
    /// the next step, and the component is destroyed at the end of the frame.
    void RemoveBody();

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    friend class PhysicsWorld;
    Runtime<PhysicsWorld*> m_physics;
    Runtime<uint32_t> m_slot; // the physics world's body slot + 1; 0 = none
    Runtime<b2Body*> m_body;
    Runtime<bool> m_sensing; // simulated by the engine's own grid (overlapOnly)
    // Kept while the body is not simulated, and the kinematic velocity the body is held to.
    Runtime<Vec2> m_velocity;
    Runtime<float> m_angularVelocity; // rad/s
    Runtime<Vec2> m_pendingForce;
    Runtime<Vec2> m_moveTarget;
    Runtime<bool> m_moveRequested;
};

} // namespace engine
