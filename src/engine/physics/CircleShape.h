#pragma once
#include "engine/physics/Shape.h"

namespace engine {

/// A circle. Under a non-uniform scale the radius follows the larger of the two axis scales.
class CircleShape : public Behaviour<CircleShape, Shape> {
  public:
    /// World units before scale; may change every frame (takes effect at the next step). Values
    /// below 0.001 are simulated as 0.001.
    float radius = 0.5f;

    ShapeGeometry Geometry() const override {
        ShapeGeometry g;
        g.shape = ShapeForm::Circle;
        g.offset = offset;
        g.radius = radius;
        return g;
    }
};

} // namespace engine
