#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A circle. Under a non-uniform scale the radius follows the larger of the two axis scales.
class CircleCollider2D : public Behaviour<CircleCollider2D, Collider2D> {
public:
    /// World units before scale; may change every frame (takes effect at the next step). Values
    /// below 0.001 are simulated as 0.001.
    float radius = 0.5f;

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Circle;
        g.offset = offset;
        g.radius = radius;
        return g;
    }
};

} // namespace engine
