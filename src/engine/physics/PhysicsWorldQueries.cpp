// Shape queries against the Box2D world as of the last step.
#include <box2d/box2d.h>

#include <cmath>

#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {
// Box2D's tree query offers every fixture whose bounding box meets the search box, so each
// candidate is tested here against its exact shape. The circle's centre is stored in world
// coordinates, which is why its transform stays the identity.
struct OverlapQuery final : b2QueryCallback {
    b2CircleShape circle;
    b2Transform identity;
    PhysicsLayers::Mask layers = 0;
    bool includeSensors = true;
    std::vector<b2Fixture*> hits;

    bool ReportFixture(b2Fixture* f) override {
        if (!includeSensors && f->IsSensor()) return true;
        if (!(f->GetFilterData().categoryBits & layers)) return true;
        if (b2TestOverlap(&circle, 0, f->GetShape(), 0, identity, f->GetBody()->GetTransform()))
            hits.push_back(f);
        return true;
    }
};

// Keeps the nearest accepted hit. Box2D reports fixtures in no fixed order, so the last one stored
// is the nearest only because each accepted hit shortens the ray.
struct RayQuery final : b2RayCastCallback {
    PhysicsLayers::Mask layers = 0;
    bool includeSensors = false;
    b2Fixture* best = nullptr;
    b2Vec2 point, normal;
    float fraction = 1;

    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float frac) override {
        // Returning -1 makes Box2D ignore the fixture and leave the ray's length alone; 0 would
        // end the cast here.
        if (!includeSensors && f->IsSensor()) return -1;
        if (!(f->GetFilterData().categoryBits & layers)) return -1;
        best = f;
        point = p;
        normal = n;
        fraction = frac;
        return frac; // clip: only closer hits from now on
    }
};
} // namespace

// Appends to `out` without clearing it and returns how many shapes this call added. Entries the
// caller already had are not checked for duplicates.
int PhysicsWorld::OverlapCircle(Vec2 center, float radius, std::vector<Shape*>& out,
                                PhysicsLayers::Mask layers, bool includeSensors) const {
    OverlapQuery q;
    q.circle.m_p.Set(center.x, center.y);
    q.circle.m_radius = std::max(radius, 0.0f);
    q.identity.SetIdentity();
    q.layers = layers;
    q.includeSensors = includeSensors;
    b2AABB box;
    box.lowerBound.Set(center.x - radius, center.y - radius);
    box.upperBound.Set(center.x + radius, center.y + radius);
    m_world->QueryAABB(&q, box);
    size_t first = out.size();
    for (b2Fixture* f : q.hits) {
        const ShapeSlot& s = m_shapes[static_cast<uint32_t>(f->GetUserData().pointer)];
        if (s.state != SlotState::Live) continue; // ended since the step
        bool seen = false;                        // a capsule answers with up to three fixtures
        for (size_t i = first; i < out.size() && !seen; ++i)
            seen = out[i] == s.shape;
        if (!seen) out.push_back(s.shape);
    }
    if (includeSensors) OverlapSensors(center, radius, layers, out, first);
    return static_cast<int>(out.size() - first);
}

bool PhysicsWorld::Raycast(Vec2 origin, Vec2 direction, float distance, RaycastHit2D& hit,
                           PhysicsLayers::Mask layers, bool includeSensors) const {
    // The unit length is what lets a fraction of the ray be turned into a distance further down.
    Vec2 dir = direction.Normalized();
    if (distance <= 0 || dir.SqrLength() == 0) return false;
    RayQuery q;
    q.layers = layers;
    q.includeSensors = includeSensors;
    Vec2 end = origin + dir * distance;
    m_world->RayCast(&q, {origin.x, origin.y}, {end.x, end.y});
    // A hit on a shape that ended since the step is ignored rather than re-cast.
    bool found = false;
    if (q.best) {
        const ShapeSlot& s = m_shapes[static_cast<uint32_t>(q.best->GetUserData().pointer)];
        if (s.state == SlotState::Live) {
            hit.shape = s.shape;
            hit.point = {q.point.x, q.point.y};
            hit.normal = {q.normal.x, q.normal.y};
            found = true;
        }
    }
    // A fixture hit sets the limit a sensor must beat; without a live one the whole ray is open
    // again. With distance 10, a fixture at 0.4 and a sensor at 0.25, the sensor wins and the
    // reported distance is 2.5.
    float fraction = found ? q.fraction : 1.0f;
    if (includeSensors) found |= RaycastSensors(origin, end, layers, fraction, hit);
    if (found) hit.distance = fraction * distance;
    return found;
}

} // namespace engine
