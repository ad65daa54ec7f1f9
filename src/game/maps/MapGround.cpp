/*
 * Tests whether a circle fits on open ground and swaps the rendered ground as maps come and go.
 * `s_shown` is shared by all instances and names the last map activated, so a map leaving late
 * cannot clear its successor's ground.
 */
#include "game/maps/MapGround.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/render/RenderSystem.h"

namespace game {

int MapGrid::CellX(float x) const {
    // Rounding down matters left of the origin: -0.3 gives cell -1, outside the grid, where a
    // plain cast would give cell 0.
    return static_cast<int>(std::floor(x - origin.x));
}

int MapGrid::CellY(float y) const {
    return static_cast<int>(std::floor(y - origin.y));
}

bool MapGround::IsOpen(engine::Vec2 point, float radius) const {
    // A non-finite coordinate has no valid cell index.
    if (!std::isfinite(point.x) || !std::isfinite(point.y) || grid.width <= 0) return false;
    radius = std::max(radius, 0.0f);
    const int i0 = grid.CellX(point.x - radius), i1 = grid.CellX(point.x + radius);
    const int j0 = grid.CellY(point.y - radius), j1 = grid.CellY(point.y + radius);
    const float r2 = radius * radius;
    for (int j = j0; j <= j1; ++j) {
        for (int i = i0; i <= i1; ++i) {
            if (!grid.Blocked(i, j)) continue;
            // With no radius the distance test below could not succeed, since 0 < 0 is false.
            if (radius <= 0.0f) return false;
            // Nearest point of the cell to the centre: corners of the bounding square may be clear.
            const float cx = grid.origin.x + static_cast<float>(i),
                        cy = grid.origin.y + static_cast<float>(j);
            const float dx = point.x - std::clamp(point.x, cx, cx + 1.0f);
            const float dy = point.y - std::clamp(point.y, cy, cy + 1.0f);
            // Squared distances avoid a root: a cell 0.5 away blocks a radius of 0.6, as 0.25 <
            // 0.36.
            if (dx * dx + dy * dy < r2) return false;
        }
    }
    return true;
}

void MapGround::OnActivate() {
    if (auto* render = world().Service<engine::RenderSystem>()) render->SetGround(ground);
    s_shown = this;
}

void MapGround::OnDeactivate() {
    if (s_shown.Get() != this) return;
    s_shown = nullptr;
    if (auto* render = world().Service<engine::RenderSystem>()) render->SetGround(std::nullopt);
}

} // namespace game
