/*
 * Turns a shape's local geometry into circles and four-cornered polygons in the frame of its body,
 * and then into Box2D shapes. Decompose splits a world matrix into position, angle and a residual;
 * ResidualOf or PlaceInBody makes a placement from that, BuildParts applies it to the geometry,
 * and WritePart copies each part into an existing Box2D shape. Nothing here keeps state between
 * calls.
 */
#include "engine/physics/ShapeBuilder.h"

#include <box2d/box2d.h>

#include <cmath>

namespace engine::physics_detail {

namespace {
constexpr float kMinRadius = 0.001f;
// Box2D welds polygon vertices closer than half a linear slop; keep edges well above that.
constexpr float kMinEdge = 0.01f;

Vec2 ApplyLinear(const Affine2D& m, Vec2 v) {
    return {m.a * v.x + m.c * v.y, m.b * v.x + m.d * v.y};
}

// A Box2D circle cannot become an ellipse, so the larger axis scale wins: a scale of (2, 3)
// triples the radius.
float MaxAxisScale(const Affine2D& m) {
    return std::max(std::sqrt(m.a * m.a + m.b * m.b), std::sqrt(m.c * m.c + m.d * m.d));
}

ShapePart Circle(const Affine2D& place, Vec2 localCenter, float scaledRadius) {
    ShapePart p;
    p.circle = true;
    p.center = place.Apply(localCenter);
    p.radius = std::max(scaledRadius, kMinRadius);
    return p;
}

// A local rectangle (centre, half extents) placed into the body frame; degenerate results collapse
// to a tiny square so Box2D never sees a polygon it would replace with its 1x1 default.
ShapePart Box(const Affine2D& place, Vec2 center, Vec2 half) {
    ShapePart p;
    p.circle = false;
    const Vec2 corners[4] = {{center.x - half.x, center.y - half.y},
                             {center.x + half.x, center.y - half.y},
                             {center.x + half.x, center.y + half.y},
                             {center.x - half.x, center.y + half.y}};
    for (int i = 0; i < 4; ++i)
        p.points[i] = place.Apply(corners[i]);
    Vec2 e1 = p.points[1] - p.points[0];
    Vec2 e2 = p.points[3] - p.points[0];
    // The replacement square is 0.02 on a side, aligned with the body frame and centred where the
    // rectangle was.
    if (e1.Length() < kMinEdge || e2.Length() < kMinEdge) {
        Vec2 c = place.Apply(center);
        const float h = kMinEdge;
        p.points[0] = {c.x - h, c.y - h};
        p.points[1] = {c.x + h, c.y - h};
        p.points[2] = {c.x + h, c.y + h};
        p.points[3] = {c.x - h, c.y + h};
    }
    return p;
}

// A vertical capsule of size (1, 3) gives r = 0.5 and half = 1: circles one unit above and below
// the centre, joined by a 1 by 2 box. If it is wider than long, half clamps to 0 and both circles
// coincide.
void BuildCapsule(const ShapeGeometry& g, const Affine2D& place, ShapeParts& out) {
    bool vertical = g.direction == CapsuleDirection2D::Vertical;
    float w = std::fabs(g.size.x), h = std::fabs(g.size.y);
    float r = 0.5f * (vertical ? w : h);
    float half = std::max(0.0f, 0.5f * (vertical ? h : w) - r);
    Vec2 axis = vertical ? Vec2{0, 1} : Vec2{1, 0};
    Vec2 perp = vertical ? Vec2{1, 0} : Vec2{0, 1};
    // Only the scale across the capsule widens the circles; scale along it moves their centres
    // apart.
    float radius = r * ApplyLinear(place, perp).Length();
    out.part[0] = Circle(place, g.offset + axis * half, radius);
    out.part[1] = Circle(place, g.offset - axis * half, radius);
    // With no straight part the box hides inside the circles.
    Vec2 boxHalf = half > 0 ? (vertical ? Vec2{r, half} : Vec2{half, r}) : Vec2{r * 0.5f, r * 0.5f};
    out.part[2] = Box(place, g.offset, boxHalf);
    // Stays at three even without a straight part, so a resize never changes the fixture count
    // that UpdateShapes relies on.
    out.count = 3;
}
} // namespace

// Result lies in (-pi, pi]: 3.5 becomes about -2.783, and -pi is turned into pi so that a half
// turn has one form.
float WrapAngle(float radians) {
    float r = std::remainder(radians, 2.0f * kPi);
    return r <= -kPi ? r + 2.0f * kPi : r;
}

// The angle follows the x axis, or the y axis when x is scaled to nothing. Mirroring ends up in
// the residual: a = -1, d = 1 gives an angle of pi and s = {1, 0, 0, -1}.
Pose2D Decompose(const Affine2D& w) {
    Pose2D p;
    p.position = {w.tx, w.ty};
    if (w.a * w.a + w.b * w.b > 1e-12f)
        p.angle = std::atan2(w.b, w.a);
    else if (w.c * w.c + w.d * w.d > 1e-12f)
        p.angle = std::atan2(-w.c, w.d);
    float cs = std::cos(p.angle), sn = std::sin(p.angle);
    p.s[0] = cs * w.a + sn * w.b;
    p.s[1] = -sn * w.a + cs * w.b;
    p.s[2] = cs * w.c + sn * w.d;
    p.s[3] = -sn * w.c + cs * w.d;
    return p;
}

// Undoes the body's position and rotation but not its scale, which therefore reaches the fixtures.
// For a body at (5, 0) turned 90 degrees, a child at (5, 2) lands at (2, 0).
Affine2D PlaceInBody(const Pose2D& body, const Affine2D& cw) {
    float cs = std::cos(body.angle), sn = std::sin(body.angle);
    float dx = cw.tx - body.position.x, dy = cw.ty - body.position.y;
    Affine2D m;
    m.a = cs * cw.a + sn * cw.b;
    m.b = -sn * cw.a + cs * cw.b;
    m.c = cs * cw.c + sn * cw.d;
    m.d = -sn * cw.c + cs * cw.d;
    m.tx = cs * dx + sn * dy;
    m.ty = -sn * dx + cs * dy;
    return m;
}

Affine2D ResidualOf(const Pose2D& pose) {
    return {pose.s[0], pose.s[1], pose.s[2], pose.s[3], 0, 0};
}

bool NearlyEqual(const Affine2D& a, const Affine2D& b) {
    auto near = [](float x, float y) { return std::fabs(x - y) <= 1e-5f * (1.0f + std::fabs(x)); };
    return near(a.a, b.a) && near(a.b, b.b) && near(a.c, b.c) && near(a.d, b.d) && near(a.tx, b.tx) &&
           near(a.ty, b.ty);
}

bool SameResidual(const float a[4], const float b[4]) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) > 1e-5f * (1.0f + std::fabs(a[i]))) return false;
    return true;
}

void BuildParts(const ShapeGeometry& g, const Affine2D& place, ShapeParts& out) {
    out.count = 0;
    switch (g.shape) {
    case ShapeForm::Circle:
        out.part[0] = Circle(place, g.offset, std::fabs(g.radius) * MaxAxisScale(place));
        out.count = 1;
        break;
    case ShapeForm::Box:
        out.part[0] = Box(place, g.offset, {0.5f * std::fabs(g.size.x), 0.5f * std::fabs(g.size.y)});
        out.count = 1;
        break;
    case ShapeForm::Capsule:
        BuildCapsule(g, place, out);
        break;
    }
}

void WritePart(const ShapePart& part, b2Shape& shape) {
    if (part.circle) {
        auto& c = static_cast<b2CircleShape&>(shape);
        c.m_p.Set(part.center.x, part.center.y);
        c.m_radius = part.radius;
        return;
    }
    b2Vec2 pts[4];
    for (int i = 0; i < 4; ++i)
        pts[i].Set(part.points[i].x, part.points[i].y);
    // Set builds the convex hull itself, so corners whose winding was reversed by a mirrored
    // placement are still accepted.
    static_cast<b2PolygonShape&>(shape).Set(pts, 4);
}

} // namespace engine::physics_detail
