#pragma once
#include "engine/physics/Collider2D.h"

namespace engine {

/// A rectangle centred on `offset`, turned, scaled and mirrored with its object.
class BoxCollider2D : public Behaviour<BoxCollider2D, Collider2D> {
public:
    /// Full width and height, world units before scale.
    Vec2 size{1, 1};

    ColliderGeometry Geometry() const override {
        ColliderGeometry g;
        g.shape = ColliderShape::Box;
        g.offset = offset;
        g.size = size;
        return g;
    }
};

} // namespace engine
