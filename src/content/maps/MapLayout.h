#pragma once
// The cell grid a map is built from: one character a cell (see MapDef's props and content::cell),
// generated from the map's tuning and seed, so the same map comes out every time.
#include <string>
#include <vector>

#include "content/maps/MapDef.h"
#include "game/maps/MapGround.h"

namespace content {

/// Cells in world coordinates: cell (x, y) covers [x, x + 1) x [y, y + 1). The grid runs from
/// MinX() to MaxX() and MinY() to MaxY(); its outermost ring is wall.
class MapLayout {
  public:
    MapLayout(int width, int height);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int MinX() const { return -m_width / 2; }
    int MinY() const { return -m_height / 2; }
    int MaxX() const { return MinX() + m_width - 1; }
    int MaxY() const { return MinY() + m_height - 1; }
    bool Contains(int x, int y) const { return x >= MinX() && x <= MaxX() && y >= MinY() && y <= MaxY(); }

    /// The character at a cell; wall outside the grid.
    char At(int x, int y) const;
    /// Sets a cell; cells of the outer ring and protected cells keep what they have.
    void Set(int x, int y, char c);

    /// Where the hero starts and the row the game relies on: never blocked on any map.
    static bool IsProtected(int x, int y);
    /// Half sizes of the open clearing around the origin (cells).
    static constexpr int kStartHalfWidth = 7;
    static constexpr int kStartHalfHeight = 6;
    /// The open band of rows y in [kOpenRowMinY, kOpenRowMaxY] for x in [kOpenRowMinX, kOpenRowMaxX].
    static constexpr int kOpenRowMinY = 8, kOpenRowMaxY = 11;
    static constexpr int kOpenRowMinX = -53, kOpenRowMaxX = 52;

    /// Whether a character blocks movement on `def`'s map.
    static bool Blocks(const MapDef& def, char c);
    /// Turns every open cell the origin cannot reach into wall, so that nothing spawns in a pocket.
    /// Returns the number of cells closed.
    int ClosePockets(const MapDef& def);
    /// The blocked-cell grid MapGround answers from.
    game::MapGrid ToGrid(const MapDef& def) const;
    /// The layout as text, top row first (tools and failing tests).
    std::string ToText() const;

  private:
    size_t Index(int x, int y) const {
        return static_cast<size_t>(y - MinY()) * static_cast<size_t>(m_width) +
               static_cast<size_t>(x - MinX());
    }
    int m_width;
    int m_height;
    std::vector<char> m_cells;
};

/// The layout of a map: the wall ring, then the style's interior, then pockets closed.
MapLayout GenerateLayout(const MapDef& def);

} // namespace content
