#pragma once
#include "engine/physics/Shape.h"

namespace engine {

/// A stadium: two circles joined by a box. `size` is the full extent; the short side is the
/// diameter. A capsule no longer than it is wide is a circle.
class CapsuleShape : public Behaviour<CapsuleShape, Shape> {
  public:
    /// Full width and height, world units before scale.
    Vec2 size{0.5f, 1};
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    ShapeGeometry Geometry() const override {
        ShapeGeometry g;
        g.shape = ShapeForm::Capsule;
        g.direction = direction;
        g.offset = offset;
        g.size = size;
        return g;
    }
};

} // namespace engine
