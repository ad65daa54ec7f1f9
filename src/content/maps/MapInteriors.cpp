// The interiors of the two maps. Fixed architecture first (rooms, hedgerows), then props scattered
// from the map's seed with room to walk between them, then pockets the hero cannot reach are closed.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "content/maps/MapLayout.h"
#include "engine/core/Random.h"

namespace content {

namespace {

struct Rect {
    int x0, y0, x1, y1; // inclusive cells
    int Cx() const { return (x0 + x1) / 2; }
    int Cy() const { return (y0 + y1) / 2; }
};

class Painter {
public:
    Painter(MapLayout& layout, const MapDef& def) : m(layout), d(def), rng(def.layoutSeed) {}

    void HLine(int x0, int x1, int y, char c = cell::kWall) {
        for (int x = x0; x <= x1; ++x) m.Set(x, y, c);
    }
    void VLine(int x, int y0, int y1, char c = cell::kWall) {
        for (int y = y0; y <= y1; ++y) m.Set(x, y, c);
    }
    /// A walled room with a doorway of `door` cells in the middle of each side.
    void Room(const Rect& r, int door) {
        const int hx = (r.x0 + r.x1) / 2 - door / 2, hy = (r.y0 + r.y1) / 2 - door / 2;
        for (int x = r.x0; x <= r.x1; ++x) {
            if (x >= hx && x < hx + door) continue;
            m.Set(x, r.y0, cell::kWall);
            m.Set(x, r.y1, cell::kWall);
        }
        for (int y = r.y0; y <= r.y1; ++y) {
            if (y >= hy && y < hy + door) continue;
            m.Set(r.x0, y, cell::kWall);
            m.Set(r.x1, y, cell::kWall);
        }
    }
    bool Free(int x, int y) const { return m.At(x, y) == cell::kFloor; }
    /// No blocking cell within `gap` cells (Chebyshev), so something placed here leaves a way round.
    bool Clear(int x, int y, int gap) const {
        for (int dy = -gap; dy <= gap; ++dy)
            for (int dx = -gap; dx <= gap; ++dx)
                if (MapLayout::Blocks(d, m.At(x + dx, y + dy))) return false;
        return true;
    }
    bool Placeable(int x, int y) const { return Free(x, y) && !MapLayout::IsProtected(x, y); }
    int RandX(int margin) { return rng.Range(m.MinX() + margin, m.MaxX() - margin + 1); }
    int RandY(int margin) { return rng.Range(m.MinY() + margin, m.MaxY() - margin + 1); }
    /// Decorations on random open floor, `count` of them.
    void Sprinkle(char c, int count) {
        for (int placed = 0, tries = 0; placed < count && tries < count * 20; ++tries) {
            const int x = RandX(1), y = RandY(1);
            if (!Free(x, y)) continue;
            m.Set(x, y, c);
            placed += m.At(x, y) == c;
        }
    }

    MapLayout& m;
    const MapDef& d;
    engine::Random rng;
};

// ---- dungeon: six walled rooms round a pillared hall ----

void DungeonRoom(Painter& p, const Rect& r) {
    p.Room(r, 6);
    // Four pillars in the room, torches on the long walls either side of the doors.
    for (int sx : {-5, 5})
        for (int sy : {-3, 3}) p.m.Set(r.Cx() + sx, r.Cy() + sy, 'P');
    for (int sx : {-8, 8}) {
        p.m.Set(r.Cx() + sx, r.y1 - 1, 't');
        p.m.Set(r.Cx() + sx, r.y0 + 1, 't');
    }
    // Crates stacked in some corners.
    const int cornersX[2] = {r.x0 + 1, r.x1 - 1}, cornersY[2] = {r.y0 + 1, r.y1 - 1};
    for (int cx = 0; cx < 2; ++cx) {
        for (int cy = 0; cy < 2; ++cy) {
            if (p.rng.Value() < 0.35f) continue;
            const int x = cornersX[cx], y = cornersY[cy], dx = cx ? -1 : 1, dy = cy ? -1 : 1;
            p.m.Set(x, y, 'C');
            if (p.rng.Value() < 0.7f) p.m.Set(x + dx, y, 'C');
            if (p.rng.Value() < 0.5f) p.m.Set(x, y + dy, 'C');
        }
    }
}

void Dungeon(Painter& p) {
    const Rect rooms[] = {{-58, 20, -34, 38}, {-12, 24, 12, 38}, {34, 20, 58, 38},
                          {-58, -38, -34, -20}, {-12, -38, 12, -24}, {34, -38, 58, -20}};
    for (const Rect& r : rooms) DungeonRoom(p, r);

    // The hall: two colonnades, broken walls on the flanks.
    for (int x : {-48, -40, -32, -24, -16, 16, 24, 32, 40, 48}) {
        p.m.Set(x, 15, 'P');
        p.m.Set(x, -15, 'P');
    }
    for (int x : {-24, -16, 16, 24}) {
        p.m.Set(x, 3, 'P');
        p.m.Set(x, -5, 'P');
    }
    for (int x : {-44, -28, -12, 12, 28, 44}) {
        p.m.Set(x, 15, 't');
        p.m.Set(x, -15, 't');
    }
    // Torches round the start, so that the first fight is lit.
    for (int x : {-9, 9})
        for (int y : {-7, 7}) p.m.Set(x, y, 't');
    p.HLine(-31, -22, -10);
    p.HLine(22, 31, -10);
    p.VLine(-45, -12, 2);
    p.VLine(45, -12, 2);
    for (int x : {-46, -44, 44, 46}) p.m.Set(x, -4, 't');
    // Solid crypt blocks in the flanks, lit at their corners.
    for (int sx : {-1, 1}) {
        const Rect block{sx < 0 ? -36 : 33, -3, sx < 0 ? -33 : 36, 1};
        for (int y = block.y0; y <= block.y1; ++y) p.HLine(block.x0, block.x1, y);
        p.m.Set(block.x0 - 1, block.y1 + 1, 't');
        p.m.Set(block.x1 + 1, block.y0 - 1, 't');
    }
    // Crates and rubble in small heaps about the hall.
    for (int placed = 0, tries = 0; placed < 26 && tries < 600; ++tries) {
        const int x = p.RandX(3), y = p.RandY(3);
        if (!p.Placeable(x, y) || !p.Clear(x, y, 2)) continue;
        p.m.Set(x, y, 'C');
        if (p.rng.Value() < 0.6f && p.Placeable(x + 1, y)) p.m.Set(x + 1, y, 'C');
        if (p.rng.Value() < 0.4f && p.Placeable(x, y + 1)) p.m.Set(x, y + 1, 'C');
        ++placed;
    }
    p.Sprinkle('b', 150);
}

// ---- jungle: hedgerows, rock clusters and trees thickening towards the edge ----

void RockCluster(Painter& p, int x, int y, int size) {
    for (int i = 0; i < size; ++i) {
        if (p.Placeable(x, y)) p.m.Set(x, y, 'R');
        switch (p.rng.Range(0, 4)) {
        case 0: ++x; break;
        case 1: --x; break;
        case 2: ++y; break;
        default: --y; break;
        }
    }
}

void Jungle(Painter& p) {
    // Hedgerows with gaps every few cells, mirrored top and bottom.
    for (int s : {1, -1}) {
        p.HLine(-52, -44, 26 * s);
        p.HLine(-38, -30, 26 * s);
        p.HLine(-22, -8, 31 * s);
        p.HLine(8, 22, 31 * s);
        p.HLine(30, 38, 26 * s);
        p.HLine(44, 52, 26 * s);
        p.VLine(-40 * s, -18, -6);
        p.VLine(40 * s, 15, 21);
        p.HLine(-20, -14, -18 * s);
        p.VLine(-20, s > 0 ? -18 : 14, s > 0 ? -14 : 18);
        p.HLine(14, 20, 18 * s);
    }
    for (int placed = 0, tries = 0; placed < 18 && tries < 400; ++tries) {
        const int x = p.RandX(4), y = p.RandY(4);
        if (std::abs(x) < 12 && std::abs(y) < 10) continue;
        if (!p.Placeable(x, y) || !p.Clear(x, y, 4)) continue;
        RockCluster(p, x, y, p.rng.Range(3, 8));
        ++placed;
    }
    for (int placed = 0, tries = 0; placed < 230 && tries < 6000; ++tries) {
        const int x = p.RandX(1), y = p.RandY(1);
        const float edge = std::max(std::abs(x) / static_cast<float>(p.m.MaxX()), std::abs(y) / static_cast<float>(p.m.MaxY()));
        if (p.rng.Value() > 0.2f + 0.8f * edge * edge) continue;
        if (!p.Placeable(x, y) || !p.Clear(x, y, 2)) continue;
        p.m.Set(x, y, 'T');
        ++placed;
    }
    for (int placed = 0, tries = 0; placed < 14 && tries < 800; ++tries) {
        const int x = p.RandX(3), y = p.RandY(3);
        if (!p.Placeable(x, y) || !p.Placeable(x + 1, y) || !p.Clear(x, y, 2) || !p.Clear(x + 1, y, 2)) continue;
        p.m.Set(x, y, 'L');
        p.m.Set(x + 1, y, 'L');
        ++placed;
    }
    p.Sprinkle('u', 170);
    p.Sprinkle('f', 280);
}

} // namespace

MapLayout GenerateLayout(const MapDef& def) {
    MapLayout layout(def.width, def.height);
    Painter painter(layout, def);
    if (def.style == MapStyle::Dungeon) Dungeon(painter);
    else Jungle(painter);
    layout.ClosePockets(def);
    return layout;
}

} // namespace content
