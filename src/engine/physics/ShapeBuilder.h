#pragma once
// Geometry between the engine's transforms and Box2D fixtures: splitting a world matrix into a body
// pose (position, angle) and the scale/mirror left over, placing a shape's frame inside its
// body's frame, and turning a shape's geometry into at most three Box2D shapes.
#include "engine/core/Math.h"
#include "engine/physics/Shape.h"

class b2Shape;

namespace engine::physics_detail {

/// A world 2D transform as body pose times a residual linear part: world = T(position) R(angle) S.
struct Pose2D {
    Vec2 position;
    float angle = 0;           // radians
    float s[4] = {1, 0, 0, 1}; // S as (a, b, c, d): x' = a x + c y, y' = b x + d y
};

/// Angle of the image of the local x axis (falls back to the y axis when x is squashed to zero).
Pose2D Decompose(const Affine2D& world);
/// The shape object's frame expressed in the frame of a body at `body`.
Affine2D PlaceInBody(const Pose2D& body, const Affine2D& shapeWorld);
/// The residual linear part of `pose` as a transform without translation.
Affine2D ResidualOf(const Pose2D& pose);
bool NearlyEqual(const Affine2D& a, const Affine2D& b);
bool SameResidual(const float a[4], const float b[4]);
/// Wraps radians to (-pi, pi].
float WrapAngle(float radians);

/// One convex piece of a shape in its body's frame.
struct ShapePart {
    bool circle = true;
    Vec2 center;
    float radius = 0;
    Vec2 points[4];
};

struct ShapeParts {
    ShapePart part[3];
    int count = 0;
};

/// The pieces of `g` (in the shape object's local space) placed by `place` into the body frame.
/// Circles and boxes are one piece, capsules three.
void BuildParts(const ShapeGeometry& g, const Affine2D& place, ShapeParts& out);
/// Writes a piece into an existing Box2D shape of the same kind (circle or polygon).
void WritePart(const ShapePart& part, b2Shape& shape);

} // namespace engine::physics_detail
