#pragma once
// The shapes of overlap-only bodies: kept out of Box2D as Box2D shapes of their own (for its overlap
// and ray tests), found each step through the engine's own grid. Internal to the physics world.
#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/physics/ShapeBuilder.h"
#include "engine/physics/SpatialHash.h"

namespace engine::physics_detail {

struct SensorShape {
    uint32_t slot = 0; // the physics world's shape slot
    uint8_t count = 0;
    bool circle[3] = {};
    b2CircleShape circles[3];
    b2PolygonShape polygons[3];

    const b2Shape& Part(int k) const {
        return circle[k] ? static_cast<const b2Shape&>(circles[k]) : static_cast<const b2Shape&>(polygons[k]);
    }
    void Set(const ShapeParts& parts) {
        count = static_cast<uint8_t>(parts.count);
        for (int k = 0; k < parts.count; ++k) {
            circle[k] = parts.part[k].circle;
            if (circle[k])
                WritePart(parts.part[k], circles[k]);
            else
                WritePart(parts.part[k], polygons[k]);
        }
    }
};

/// What a sensor's query needs of a shape in the grid, kept beside the grid so that candidates are
/// sorted out without reaching into the physics world's shape slots.
struct GridShape {
    uint32_t slot = 0;
    uint32_t body = 0;
    uint16_t category = 0, maskBits = 0;
    bool sensor = false;
    bool circle = false; // a single circle: its world centre and radius answer the exact test
    b2Vec2 center;
    float radius = 0;
};

struct GridShapes {
    SpatialHash grid; // ids index `shapes`
    std::vector<GridShape> shapes;
};

/// Box2D's overlap test, with the crowd's usual pairs (circles, a box against a circle) answered
/// without running GJK.
inline bool ShapesOverlap(const b2Shape& a, const b2Transform& xa, const b2Shape& b, const b2Transform& xb) {
    const bool circleA = a.m_type == b2Shape::e_circle, circleB = b.m_type == b2Shape::e_circle;
    if (circleA && circleB) {
        const b2Vec2 d = b2Mul(xb, static_cast<const b2CircleShape&>(b).m_p) -
                         b2Mul(xa, static_cast<const b2CircleShape&>(a).m_p);
        const float reach = a.m_radius + b.m_radius + 10.0f * b2_epsilon; // b2TestOverlap's tolerance
        return b2Dot(d, d) < reach * reach;
    }
    const bool polygonA = a.m_type == b2Shape::e_polygon, polygonB = b.m_type == b2Shape::e_polygon;
    if ((polygonA && circleB) || (circleA && polygonB)) {
        b2Manifold m;
        if (polygonA)
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&a), xa,
                                      static_cast<const b2CircleShape*>(&b), xb);
        else
            b2CollidePolygonAndCircle(&m, static_cast<const b2PolygonShape*>(&b), xb,
                                      static_cast<const b2CircleShape*>(&a), xa);
        return m.pointCount > 0;
    }
    return b2TestOverlap(&a, 0, &b, 0, xa, xb);
}

/// Circles' overlap, with b2TestOverlap's tolerance.
inline bool CirclesOverlap(const GridShape& a, const GridShape& b) {
    const b2Vec2 d = b.center - a.center;
    const float reach = a.radius + b.radius + 10.0f * b2_epsilon;
    return b2Dot(d, d) < reach * reach;
}

/// A polygon placed in the world, with the circle round it that lets most far circles be turned
/// away before Box2D's own test.
struct PlacedPolygon {
    const b2PolygonShape* polygon = nullptr;
    b2Transform xf;
    b2Vec2 center;
    float reach = 0; // from `center` to the farthest vertex, plus the polygon's skin

    PlacedPolygon(const b2PolygonShape& p, const b2Transform& at) : polygon(&p), xf(at) {
        center = b2Mul(xf, p.m_centroid);
        float farthest = 0;
        for (int i = 0; i < p.m_count; ++i)
            farthest = std::max(farthest, b2DistanceSquared(p.m_vertices[i], p.m_centroid));
        reach = std::sqrt(farthest) + p.m_radius;
    }

    /// Whether it meets a grid shape that is one circle, as ShapesOverlap answers it, from the
    /// circle's cached world centre.
    bool Meets(const GridShape& circle) const {
        constexpr float kSlack = 1e-3f; // rounding of the far test: only sure misses are turned away
        const float far = reach + circle.radius + kSlack;
        if (b2DistanceSquared(center, circle.center) > far * far) return false;
        b2CircleShape c;
        c.m_p = circle.center;
        c.m_radius = circle.radius;
        b2Transform identity;
        identity.SetIdentity();
        b2Manifold m;
        b2CollidePolygonAndCircle(&m, polygon, xf, &c, identity);
        return m.pointCount > 0;
    }
};

struct SensorState {
    std::vector<SensorShape> shapes;
    GridShapes moving; // shapes on bodies, rebuilt every step
    GridShapes fixed;  // shapes without a body (walls), rebuilt only when one of them changes
    bool fixedChanged = true;
    uint16_t fixedTargets = 0; // the layers the fixed grid was built for
};

/// The box around the Box2D shapes `shapes[0..count)` placed at `xf`.
inline Box BoxOf(const b2Shape* const* shapes, int count, const b2Transform& xf) {
    Box box{1e30f, 1e30f, -1e30f, -1e30f};
    for (int k = 0; k < count; ++k) {
        b2AABB a;
        shapes[k]->ComputeAABB(&a, xf, 0);
        box.minX = std::min(box.minX, a.lowerBound.x);
        box.minY = std::min(box.minY, a.lowerBound.y);
        box.maxX = std::max(box.maxX, a.upperBound.x);
        box.maxY = std::max(box.maxY, a.upperBound.y);
    }
    return box;
}

} // namespace engine::physics_detail
