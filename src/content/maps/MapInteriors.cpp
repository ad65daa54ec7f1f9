// The interiors of the two maps. Fixed architecture first (pillared halls, tree lines), then props
// scattered from the map's seed with room to walk between them, then pockets the hero cannot reach
// are closed.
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

// Every obstacle stands alone and is round (see MapDefs.cpp): a crowd that walks straight at the
// hero slides round it, and no two obstacles are close enough to make a pocket that holds it.
constexpr int kGap = 2;     // open cells at least between two obstacles
constexpr int kEdgeGap = 3; // and between an obstacle and the wall ring

bool Place(Painter& p, int x, int y, char c) {
    if (x - kEdgeGap <= p.m.MinX() || x + kEdgeGap >= p.m.MaxX() || y - kEdgeGap <= p.m.MinY() ||
        y + kEdgeGap >= p.m.MaxY())
        return false;
    if (!p.Placeable(x, y) || !p.Clear(x, y, kGap)) return false;
    p.m.Set(x, y, c);
    return true;
}

/// Obstacles every `step` cells from (x0, y0) to (x1, y1) along a row or a column.
void Dotted(Painter& p, int x0, int y0, int x1, int y1, int step, char c) {
    const int n = std::max(std::abs(x1 - x0), std::abs(y1 - y0));
    for (int i = 0; i <= n; i += step)
        Place(p, x0 + (x1 - x0) * i / std::max(n, 1), y0 + (y1 - y0) * i / std::max(n, 1), c);
}

/// `count` obstacles on random open floor, at least `margin` cells in from the wall ring.
void Scatter(Painter& p, char c, int count, int margin) {
    for (int placed = 0, tries = 0; placed < count && tries < count * 40; ++tries)
        placed += Place(p, p.RandX(margin), p.RandY(margin), c);
}

// ---- dungeon: six pillared halls round a central hall ----

// A hall's outline in pillars with a wide opening in the middle of each side, torches inside.
void DungeonHall(Painter& p, const Rect& r) {
    const int door = 8;
    auto side = [&](int x0, int y0, int x1, int y1) {
        const bool horizontal = y0 == y1;
        const int mid = horizontal ? (x0 + x1) / 2 : (y0 + y1) / 2;
        for (int t = horizontal ? x0 : y0; t <= (horizontal ? x1 : y1); t += 4) {
            if (std::abs(t - mid) < door / 2) continue;
            Place(p, horizontal ? t : x0, horizontal ? y0 : t, 'P');
        }
    };
    side(r.x0, r.y0, r.x1, r.y0);
    side(r.x0, r.y1, r.x1, r.y1);
    side(r.x0, r.y0, r.x0, r.y1);
    side(r.x1, r.y0, r.x1, r.y1);
    for (int sx : {-6, 6})
        for (int sy : {-3, 3})
            Place(p, r.Cx() + sx, r.Cy() + sy, 't');
}

void Dungeon(Painter& p) {
    const Rect halls[] = {{-58, 20, -34, 38},   {-12, 24, 12, 38},   {34, 20, 58, 38},
                          {-58, -38, -34, -20}, {-12, -38, 12, -24}, {34, -38, 58, -20}};
    for (const Rect& r : halls)
        DungeonHall(p, r);
    // The central hall: two colonnades with torches between their pillars.
    for (int x : {-48, -40, -32, -24, -16, 16, 24, 32, 40, 48}) {
        Place(p, x, 15, 'P');
        Place(p, x, -15, 'P');
    }
    for (int x : {-44, -28, 28, 44}) {
        Place(p, x, 15, 't');
        Place(p, x, -15, 't');
    }
    for (int x : {-24, -16, 16, 24}) {
        Place(p, x, 3, 'P');
        Place(p, x, -5, 'P');
    }
    // Torches round the start, so that the first fight is lit.
    for (int x : {-9, 9})
        for (int y : {-8, 8})
            Place(p, x, y, 't');
    // Ruined colonnades in the flanks.
    Dotted(p, -31, -10, -22, -10, 4, 'P');
    Dotted(p, 22, -10, 31, -10, 4, 'P');
    Dotted(p, -45, -12, -45, 2, 4, 'P');
    Dotted(p, 45, -12, 45, 2, 4, 'P');
    Scatter(p, 'C', 40, 4);
    p.Sprinkle('b', 150);
}

// ---- jungle: lines of trees, lone rocks and trees thickening towards the edge ----

void Jungle(Painter& p) {
    // Tree lines where hedgerows would be, mirrored top and bottom, open every few steps.
    for (int s : {1, -1}) {
        Dotted(p, -52, 26 * s, -44, 26 * s, 4, 'T');
        Dotted(p, -38, 26 * s, -30, 26 * s, 4, 'T');
        Dotted(p, -22, 31 * s, -8, 31 * s, 4, 'T');
        Dotted(p, 8, 31 * s, 22, 31 * s, 4, 'T');
        Dotted(p, 30, 26 * s, 38, 26 * s, 4, 'T');
        Dotted(p, 44, 26 * s, 52, 26 * s, 4, 'T');
        Dotted(p, -40 * s, -18, -40 * s, -6, 4, 'T');
        Dotted(p, 40 * s, 15, 40 * s, 21, 3, 'T');
        Dotted(p, -20, -18 * s, -14, -18 * s, 3, 'T');
    }
    Scatter(p, 'R', 40, 5);
    for (int placed = 0, tries = 0; placed < 200 && tries < 6000; ++tries) {
        const int x = p.RandX(1), y = p.RandY(1);
        const float edge = std::max(std::abs(x) / static_cast<float>(p.m.MaxX()),
                                    std::abs(y) / static_cast<float>(p.m.MaxY()));
        if (p.rng.Value() > 0.2f + 0.8f * edge * edge) continue;
        placed += Place(p, x, y, 'T');
    }
    // Fallen logs lie flat: walked over, not round.
    for (int placed = 0, tries = 0; placed < 14 && tries < 800; ++tries) {
        const int x = p.RandX(3), y = p.RandY(3);
        if (!p.Free(x, y) || !p.Free(x + 1, y)) continue;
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
    if (def.style == MapStyle::Dungeon)
        Dungeon(painter);
    else
        Jungle(painter);
    layout.ClosePockets(def);
    return layout;
}

} // namespace content
