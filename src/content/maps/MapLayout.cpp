/*
 * Holds a map as a flat array of characters, row by row from the lowest corner, and answers which
 * cells block. The constructor lays the wall ring, Set fills the inside, and ClosePockets walls
 * off what the origin cannot reach. ClosePockets belongs after the last Set, since a blocking cell
 * added later could cut off a new pocket; ToGrid then exports the result.
 */
#include "content/maps/MapLayout.h"

#include <cassert>
#include <vector>

namespace content {

// m_cells is sized from the clamped members, so both must be declared before it. A width of 130
// gives x from -65 to 64.
MapLayout::MapLayout(int width, int height)
    : m_width(width < 3 ? 3 : width), m_height(height < 3 ? 3 : height),
      m_cells(static_cast<size_t>(m_width) * static_cast<size_t>(m_height), cell::kFloor) {
    assert(width >= 3 && height >= 3 && "a map needs room inside its wall ring");
    for (int x = MinX(); x <= MaxX(); ++x) {
        m_cells[Index(x, MinY())] = cell::kWall;
        m_cells[Index(x, MaxY())] = cell::kWall;
    }
    for (int y = MinY(); y <= MaxY(); ++y) {
        m_cells[Index(MinX(), y)] = cell::kWall;
        m_cells[Index(MaxX(), y)] = cell::kWall;
    }
}

char MapLayout::At(int x, int y) const {
    return Contains(x, y) ? m_cells[Index(x, y)] : cell::kWall;
}

void MapLayout::Set(int x, int y, char c) {
    if (x <= MinX() || x >= MaxX() || y <= MinY() || y >= MaxY()) return;
    if (IsProtected(x, y)) return;
    m_cells[Index(x, y)] = c;
}

bool MapLayout::IsProtected(int x, int y) {
    const bool start =
        x >= -kStartHalfWidth && x <= kStartHalfWidth && y >= -kStartHalfHeight && y <= kStartHalfHeight;
    const bool row = y >= kOpenRowMinY && y <= kOpenRowMaxY && x >= kOpenRowMinX && x <= kOpenRowMaxX;
    return start || row;
}

bool MapLayout::Blocks(const MapDef& def, char c) {
    if (c == cell::kWall) return true;
    const PropDef* prop = def.Prop(c);
    return prop && prop->blocks;
}

// Flood fill from the origin over the four side neighbours: open cells that touch only at a corner
// do not connect.
int MapLayout::ClosePockets(const MapDef& def) {
    std::vector<char> seen(m_cells.size(), 0);
    std::vector<std::pair<int, int>> stack{{0, 0}};
    seen[Index(0, 0)] = 1;
    while (!stack.empty()) {
        const auto [x, y] = stack.back();
        stack.pop_back();
        const int nx[4] = {x + 1, x - 1, x, x};
        const int ny[4] = {y, y, y + 1, y - 1};
        for (int k = 0; k < 4; ++k) {
            if (!Contains(nx[k], ny[k])) continue;
            const size_t i = Index(nx[k], ny[k]);
            if (seen[i] || Blocks(def, m_cells[i])) continue;
            // Marked when pushed, not when popped, so no cell enters the stack twice.
            seen[i] = 1;
            stack.emplace_back(nx[k], ny[k]);
        }
    }
    int closed = 0;
    for (size_t i = 0; i < m_cells.size(); ++i) {
        if (seen[i] || Blocks(def, m_cells[i])) continue;
        // Written straight to the array, past the checks in Set; a decoration in the pocket is
        // overwritten too.
        m_cells[i] = cell::kWall;
        ++closed;
    }
    return closed;
}

// The flags keep the order of m_cells, so index 0 is the cell at origin.
game::MapGrid MapLayout::ToGrid(const MapDef& def) const {
    game::MapGrid grid;
    grid.width = m_width;
    grid.height = m_height;
    grid.origin = {static_cast<float>(MinX()), static_cast<float>(MinY())};
    grid.blocked.resize(m_cells.size());
    for (size_t i = 0; i < m_cells.size(); ++i)
        grid.blocked[i] = Blocks(def, m_cells[i]) ? 1 : 0;
    return grid;
}

std::string MapLayout::ToText() const {
    std::string out;
    out.reserve(m_cells.size() + static_cast<size_t>(m_height));
    for (int y = MaxY(); y >= MinY(); --y) {
        for (int x = MinX(); x <= MaxX(); ++x)
            out.push_back(m_cells[Index(x, y)]);
        out.push_back('\n');
    }
    return out;
}

} // namespace content
