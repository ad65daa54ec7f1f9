#pragma once
// The ground and the walkable grid of one map. While the map is shown its tiles are the render
// system's ground; spawners ask it whether a spot is free straight from the layout, so the answer
// holds before the physics world has built a single wall.
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/TiledGround.h"

namespace game {

/// The map's cells, one world unit each. Cell (i, j) covers [origin.x + i, origin.x + i + 1) x
/// [origin.y + j, origin.y + j + 1). Anything outside the grid counts as blocked.
struct MapGrid {
    int width = 0;
    int height = 0;
    engine::Vec2 origin;               ///< world position of cell (0, 0)'s bottom-left corner
    std::vector<std::uint8_t> blocked; ///< row-major (j * width + i); non-zero = wall or obstacle

    bool InBounds(int i, int j) const { return i >= 0 && j >= 0 && i < width && j < height; }
    bool Blocked(int i, int j) const {
        return !InBounds(i, j) || blocked[static_cast<size_t>(j) * width + i] != 0;
    }
    /// Cell column / row holding a world coordinate.
    int CellX(float x) const;
    int CellY(float y) const;
    /// World centre of a cell.
    engine::Vec2 CellCentre(int i, int j) const {
        return {origin.x + static_cast<float>(i) + 0.5f, origin.y + static_cast<float>(j) + 0.5f};
    }
};

class MapGround : public engine::Behaviour<MapGround> {
  public:
    engine::TiledGroundDef ground;
    MapGrid grid;

    /// True when a circle of `radius` world units at `point` touches no blocked cell and lies inside
    /// the grid. A radius of 0 tests the one cell under the point.
    bool IsOpen(engine::Vec2 point, float radius = 0.0f) const;

    /// Shows this map's ground.
    void OnActivate() override;
    /// Takes the ground away again, unless another map has put up its own since.
    void OnDeactivate() override;

  private:
    static inline engine::Ref<MapGround> s_shown;
};

} // namespace game
