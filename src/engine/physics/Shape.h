#pragma once
// Shapes: the shapes that touch. A shape moves with the nearest Body on its object or
// above it; without one it is a static shape that still follows its object when game code moves
// it. Every field may be changed at any time (outside Box2D, which never runs game code); changes
// take effect at the next physics step. Trigger and enabled flips end the current contacts.
//
// Contacts are reported to every enabled component on the shape's own object (not the body's):
// OnSensorBegin/Stay2D/Exit2D when either shape is a trigger, OnContactBegin/Stay2D/Exit2D
// otherwise. Box2D only pairs shapes when one body is dynamic: two shapes without a body (or a
// static Body) never report each other.
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/physics/PhysicsLayers.h"

namespace engine {

class PhysicsWorld;
class Body;

enum class ShapeForm : uint8_t { Circle, Box, Capsule };
/// Axis along which a capsule is long.
enum class CapsuleDirection2D : uint8_t { Vertical, Horizontal };

/// A shape's shape in its object's local space, before the object's scale: what the physics world
/// builds fixtures from and compares each step to see run-time edits.
struct ShapeGeometry {
    ShapeForm shape = ShapeForm::Circle;
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;
    Vec2 offset;
    Vec2 size;        ///< box and capsule: full width and height, world units before scale
    float radius = 0; ///< circle, world units before scale
    bool operator==(const ShapeGeometry&) const = default;
};

/// Base of the shape components; concrete ones derive through Behaviour<T, Shape>.
class Shape : public Component {
  public:
    /// Reports overlaps as triggers and never pushes or is pushed.
    bool isSensor = false;
    /// Centre of the shape in the object's local space (scaled and mirrored with the object).
    Vec2 offset;
    /// Index into the physics world's PhysicsLayers table; its matrix row decides what it touches.
    int layer = 0;
    /// Further restricts the layers it touches (ANDed with the matrix row).
    PhysicsLayers::Mask mask = PhysicsLayers::kAll;
    /// kg per square unit; gives the body its mass when the body's own mass is 0.
    float density = 1;
    float friction = 0.4f;
    /// Restitution, 0..1.
    float bounciness = 0;

    /// The shape to build, in local space.
    virtual ShapeGeometry Geometry() const = 0;

    /// The body this shape moves with at the last physics step (null: static, or not built yet).
    Body* AttachedBody() const;
    /// Whether the shape is in the simulation now (built at a physics step and not ended since).
    bool IsSimulated() const;

    void OnActivate() override;
    void OnDeactivate() override;

  private:
    friend class PhysicsWorld;
    Runtime<PhysicsWorld*> m_physics;
    Runtime<uint32_t> m_slot; // the physics world's slot + 1; 0 = none
};

} // namespace engine
