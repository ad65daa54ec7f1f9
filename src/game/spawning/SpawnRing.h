#pragma once
// Spawn points on a ring around the hero, just outside the camera's view. Each point sits on its own
// ray from the hero; where the ring crosses a wall or leaves the arena the point slides along its ray
// to the nearest open spot, and when the ray has none the point is switched off until it has again.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Entity.h"
#include "engine/core/Handle.h"

namespace game {

class MapGround;

class SpawnRing : public engine::Behaviour<SpawnRing> {
  public:
    /// The followed object (the hero); empty: the object tagged "Player" is taken before the first frame.
    engine::Ref<engine::Entity> target;
    /// The map whose walls the points avoid; empty: the MapGround above this object, if any.
    engine::Ref<MapGround> map;
    /// Points made in OnCreate when `points` is still empty (at least 12 are made).
    int pointCount = 16;
    /// World units from the target to each point; outside the view of an orthographic size of 10-12.
    float radius = 17.0f;
    /// How far a blocked point may slide along its ray (world units from the target).
    float minRadius = 13.0f;
    float maxRadius = 26.0f;
    /// World units per tried position while sliding.
    float searchStep = 0.5f;
    /// Free space a spawned enemy needs around its point (world units).
    float clearance = 0.6f;

    /// Child point objects, one per ray, in angle order from +x counter-clockwise.
    std::vector<engine::Ref<engine::Entity>> points;

    void OnCreate() override;
    /// Makes the point objects now when `points` is empty, so that a spawner built while the map is
    /// still hidden can hold them before the ring first wakes.
    void EnsurePoints();
    void Start() override;
    /// Moves to the target and places every point (after the frame's movement).
    void AfterFrame() override;

    /// Places the points around `centre` now.
    void Place(engine::Vec2 centre);
    const std::vector<engine::Ref<engine::Entity>>& Points() const { return points; }
    /// Whether point `index` has an open spot on its ray.
    bool IsValid(int index) const;
    /// Appends the usable points to `out`; returns how many it added.
    int ValidPoints(std::vector<engine::Ref<engine::Entity>>& out) const;

  private:
    bool FindSpot(engine::Vec2 centre, engine::Vec2 dir, engine::Vec2& spot) const;
    std::vector<bool> m_valid;
};

} // namespace game
