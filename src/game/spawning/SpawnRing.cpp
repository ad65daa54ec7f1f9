/*
 * Keeps a circle of spawn points round a target and moves each one to open ground along its own
 * direction. OnCreate makes the points, Start finds target and map, and AfterFrame places the ring
 * afresh around the target. Place records each result in m_valid, index for index with points, and
 * switches points without a spot off; IsValid and ValidPoints answer from that last placement.
 */
#include "game/spawning/SpawnRing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/World.h"
#include "game/maps/MapGround.h"

namespace game {

namespace {
constexpr int kMinPoints = 12;
constexpr float kPi = 3.14159265358979f;
} // namespace

void SpawnRing::OnCreate() {
    EnsurePoints();
}

void SpawnRing::EnsurePoints() {
    // Points that are already there are kept, and pointCount then has no effect.
    if (!points.empty()) return;
    // A pointCount of 5 still makes 12 points.
    const int count = std::max(pointCount, kMinPoints);
    points.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        points.emplace_back(world().CreateObject("SpawnPoint" + std::to_string(i), &entity()));
}

void SpawnRing::Start() {
    if (!target) target = world().FindByTag("Player");
    if (!map) map = entity().FindInParents<MapGround>();
    // Places the ring at once, so the points are set by the end of Start.
    AfterFrame();
}

void SpawnRing::AfterFrame() {
    const engine::Vec2 centre = target ? target->transform.Position().xy() : transform().Position().xy();
    Place(centre);
}

void SpawnRing::Place(engine::Vec2 centre) {
    // The ring moves before its points: those made by EnsurePoints are its children, and a later
    // move would carry them off their spots.
    transform().SetPosition({centre.x, centre.y, 0});
    const size_t count = points.size();
    m_valid.assign(count, false);
    for (size_t i = 0; i < count; ++i) {
        engine::Entity* point = points[i].Get();
        if (!point) continue;
        // Spreads the points evenly from the positive x axis: with 12 points they stand 30 degrees
        // apart and point 3 is straight above the centre.
        const float angle = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(count);
        const engine::Vec2 dir{std::cos(angle), std::sin(angle)};
        engine::Vec2 spot;
        m_valid[i] = FindSpot(centre, dir, spot);
        if (m_valid[i])
            point->transform.SetPosition({spot.x, spot.y, 0});
        else
            point->transform.SetPosition({centre.x + dir.x * radius, centre.y + dir.y * radius, 0});
        // Activate is called only when the state changes, not at each placement.
        if (point->IsSelfActive() != m_valid[i]) point->Activate(m_valid[i]);
    }
}

// Tries the ring distance first, then steps out and in alternately, the nearer side first.
bool SpawnRing::FindSpot(engine::Vec2 centre, engine::Vec2 dir, engine::Vec2& spot) const {
    const MapGround* ground = map.Get();
    if (!ground) {
        spot = centre + dir * radius;
        return true;
    }
    // The lower bound keeps the division below away from zero and limits the number of tries.
    const float step = std::max(searchStep, 0.05f);
    // The range is widened to include radius, so the ring distance itself is always tried.
    const float lo = std::min(minRadius, radius), hi = std::max(maxRadius, radius);
    // Enough steps for the longer side; the shorter one is skipped once out of range. Radius 10,
    // limits 8 and 14 and step 1 give 4 steps, trying 10, 11, 9, 12, 8, 13, 14.
    const int steps = static_cast<int>(std::ceil(std::max(hi - radius, radius - lo) / step));
    for (int k = 0; k <= steps; ++k) {
        for (int side : {1, -1}) {
            if (k == 0 && side < 0) continue;
            const float d = radius + static_cast<float>(side * k) * step;
            if (d < lo || d > hi) continue;
            const engine::Vec2 p = centre + dir * d;
            if (ground->IsOpen(p, clearance)) {
                spot = p;
                return true;
            }
        }
    }
    return false;
}

// False before the first placement, when m_valid is empty; the last test catches a point that has
// gone since.
bool SpawnRing::IsValid(int index) const {
    return index >= 0 && index < static_cast<int>(m_valid.size()) && m_valid[static_cast<size_t>(index)] &&
           points[static_cast<size_t>(index)];
}

// Appends to `out` without clearing it, so a caller that reuses its list must empty it first.
int SpawnRing::ValidPoints(std::vector<engine::Ref<engine::Entity>>& out) const {
    int added = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!IsValid(static_cast<int>(i))) continue;
        out.push_back(points[i]);
        ++added;
    }
    return added;
}

} // namespace game
