#pragma once
#include "engine/physics/Shape.h"

namespace engine {

/// A rectangle centred on `offset`, turned, scaled and mirrored with its object.
class BoxShape : public Behaviour<BoxShape, Shape> {
  public:
    /// Full width and height, world units before scale.
    Vec2 size{1, 1};

    ShapeGeometry Geometry() const override {
        ShapeGeometry g;
        g.shape = ShapeForm::Box;
        g.offset = offset;
        g.size = size;
        return g;
    }
};

} // namespace engine
