/*
 * Builds look definitions in two forms: text grids, where a character stands for a pixel and '.'
 * is empty, and lists of figures on a canvas of fixed size. Row helpers edit grids before they are
 * wrapped in a definition, while the outline helpers return points for the caller to turn into
 * figures. Helpers keep no state and return new values or append to the caller's list. Smaller y
 * is higher up, in rows and points alike.
 */
#include "content/art/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace content::art {

LookDef Flat(std::string name, Rows rows, const Palette& palette, Vec2 pivot) {
    LookDef def;
    def.name = std::move(name);
    def.pixelsPerUnit = kPpu;
    def.grid = Squared(std::move(rows));
    def.palette = palette;
    def.pivot = pivot;
    return def;
}

// Flat with the ink outline switched on; everything else comes from there.
LookDef Grid(std::string name, Rows rows, const Palette& palette, Vec2 pivot) {
    LookDef def = Flat(std::move(name), std::move(rows), palette, pivot);
    def.autoOutline = pal::ink;
    return def;
}

LookDef Canvas(std::string name, int w, int h, std::vector<Figure> shapes, Vec2 pivot, bool outline) {
    LookDef def;
    def.name = std::move(name);
    def.pixelsPerUnit = kPpu;
    def.width = w;
    def.height = h;
    def.shapes = std::move(shapes);
    def.pivot = pivot;
    if (outline) def.autoOutline = pal::ink;
    return def;
}

LookDef Fx(std::string name, int w, int h, std::vector<Figure> shapes, Vec2 pivot) {
    return Canvas(std::move(name), w, h, std::move(shapes), pivot, false);
}

LookDef Solid(std::string name, int w, int h, std::vector<Figure> shapes, Vec2 pivot) {
    return Canvas(std::move(name), w, h, std::move(shapes), pivot, true);
}

LookDef Renamed(LookDef def, std::string name) {
    def.name = std::move(name);
    return def;
}

// Whatever names the frames had are replaced: an idle look "bat" gives "bat", "bat_0" and "bat_1",
// in that order. The arguments must not be elements of out, because push_back may move its
// storage.
void AddWalk(Looks& out, const LookDef& idle, const LookDef& frame0, const LookDef& frame1) {
    out.push_back(idle);
    out.push_back(Renamed(frame0, idle.name + "_0"));
    out.push_back(Renamed(frame1, idle.name + "_1"));
}

// For looks without a pose of their own at rest: frame0 serves as the idle too, and its name is
// the base name.
void AddTwoFrames(Looks& out, const LookDef& frame0, const LookDef& frame1) {
    AddWalk(out, frame0, frame0, frame1);
}

// Negative sizes count as zero; cast unclamped, they would turn into huge lengths.
Rows Blank(int w, int h) {
    return Rows(static_cast<size_t>(std::max(h, 0)), std::string(static_cast<size_t>(std::max(w, 0)), '.'));
}

// Empty cells ('.' or space) let the base show through, so pasting can't erase. Cells outside the
// base are dropped and its size never changes: at x = -1 the first column of over is lost.
Rows Paste(Rows base, const Rows& over, int x, int y) {
    for (int r = 0; r < static_cast<int>(over.size()); ++r) {
        const int by = y + r;
        if (by < 0 || by >= static_cast<int>(base.size())) continue;
        std::string& row = base[by];
        for (int c = 0; c < static_cast<int>(over[r].size()); ++c) {
            const int bx = x + c;
            const char ch = over[r][c];
            if (ch == '.' || ch == ' ' || bx < 0 || bx >= static_cast<int>(row.size())) continue;
            row[bx] = ch;
        }
    }
    return base;
}

// The grid keeps its size, so pixels pushed over an edge are lost and the cells left behind become
// '.'.
Rows Shifted(const Rows& rows, int dx, int dy) {
    const Rows square = Squared(rows);
    const int w = square.empty() ? 0 : static_cast<int>(square[0].size());
    return Paste(Blank(w, static_cast<int>(square.size())), square, dx, dy);
}

// Squaring comes first so that rows flip about one common axis: beside a row of four, "ab" is
// padded to "ab.." and becomes "..ba".
Rows Mirrored(const Rows& rows) {
    Rows out = Squared(rows);
    for (std::string& row : out)
        std::reverse(row.begin(), row.end());
    return out;
}

// Pairs characters by position in from and to. Each cell is looked up once, so "ab" to "ba" is a
// true swap. Characters without a partner in to stay as they are.
Rows Recoloured(Rows rows, const std::string& from, const std::string& to) {
    for (std::string& row : rows) {
        for (char& ch : row) {
            const size_t i = from.find(ch);
            if (i != std::string::npos && i < to.size()) ch = to[i];
        }
    }
    return rows;
}

Rows Stacked(const Rows& top, const Rows& bottom) {
    Rows out = top;
    out.insert(out.end(), bottom.begin(), bottom.end());
    return Squared(out);
}

// Pads short rows on the right to the widest one, and cuts nothing.
Rows Squared(Rows rows) {
    size_t w = 0;
    for (const std::string& row : rows)
        w = std::max(w, row.size());
    for (std::string& row : rows)
        row.resize(w, '.');
    return rows;
}

// Goes along the outer arc, then back along an inner one whose distance from it is width * sin(t *
// pi): zero at the tips, full width halfway. The return skips both tips, which the outer arc
// already holds, so 8 steps give 16 points. steps must be at least 1.
std::vector<Vec2> Crescent(Vec2 centre, float r, float width, float fromDeg, float toDeg, int steps) {
    constexpr float kRad = 3.14159265f / 180.0f;
    std::vector<Vec2> pts;
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDeg + (toDeg - fromDeg) * i / steps) * kRad;
        pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    for (int i = steps - 1; i >= 1; --i) {
        const float t = static_cast<float>(i) / steps;
        const float a = (fromDeg + (toDeg - fromDeg) * t) * kRad;
        const float inner = r - width * std::sin(t * 3.14159265f);
        pts.push_back({centre.x + std::cos(a) * inner, centre.y + std::sin(a) * inner});
    }
    return pts;
}

std::vector<Vec2> Star(Vec2 centre, float outer, float inner, int points, float rotDeg) {
    constexpr float kRad = 3.14159265f / 180.0f;
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, so neighbours are 180 / points degrees apart: 36 for five
        // points. The product is a float before the division, so nothing is truncated.
        const float a = (rotDeg + 180.0f * i / points) * kRad;
        const float r = i % 2 == 0 ? outer : inner;
        pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    return pts;
}

// From left 0 to right 8 with count 2, x runs 0, 2, 4, 6, 8, with the points at 2 and 6 lowered by
// depth.
std::vector<Vec2> Teeth(float left, float right, float top, float depth, int count) {
    std::vector<Vec2> pts;
    const float step = (right - left) / count;
    for (int i = 0; i < count; ++i) {
        pts.push_back({left + step * i, top});
        pts.push_back({left + step * (i + 0.5f), top + depth});
    }
    pts.push_back({right, top});
    return pts;
}

std::vector<Vec2> Blob(Vec2 centre, float rx, float ryTop, float ryBottom, int steps) {
    std::vector<Vec2> pts;
    for (int i = 0; i < steps; ++i) {
        const float a = 6.2831853f * i / steps;
        const float s = std::sin(a);
        // The radius changes where the sine is zero, so the two halves meet without a jump.
        pts.push_back({centre.x + std::cos(a) * rx, centre.y + s * (s < 0 ? ryTop : ryBottom)});
    }
    return pts;
}

// Works along u, from hilt to tip, and across it along n. With length 10 and width 2 the grip
// takes 2, the blade starts at 3 and begins to taper at 7.6. The sword must be long enough for the
// taper to start beyond the shoulder.
void AddSword(std::vector<Figure>& shapes, Vec2 hilt, Vec2 tip, float width, Color blade, Color guard,
              Color grip) {
    const Vec2 d = tip - hilt;
    // The floor avoids a division by zero when hilt and tip coincide.
    const float len = std::max(d.Length(), 1e-3f);
    const Vec2 u{d.x / len, d.y / len}, n{-u.y, u.x};
    const float gripLen = std::max(2.0f, len * 0.2f);
    const Vec2 guardAt = hilt + u * gripLen;
    const Vec2 shoulder = guardAt + u * 1.0f, point = tip - u * (width * 1.2f);
    const float half = width * 0.5f;
    shapes.push_back(Figure::Line(hilt, guardAt, std::max(1.0f, width * 0.5f), grip));
    shapes.push_back(
        Figure::Polygon({shoulder + n * half, point + n * half, tip, point - n * half, shoulder - n * half},
                        blade)
            .WithShading(0.5f));
    shapes.push_back(Figure::Line(guardAt + n * (width + 0.5f), guardAt - n * (width + 0.5f), 1.5f, guard));
}

std::vector<Vec2> Flame(Vec2 base, float w, float h, float lean) {
    const float r = w * 0.5f;
    const Vec2 c{base.x, base.y - r};
    std::vector<Vec2> pts;
    // The lower half circle, from right to left, resting on base; the points after it climb the
    // left side to the tip and come down the right.
    for (int i = 0; i <= 8; ++i) {
        const float a = 3.14159265f * i / 8;
        pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
    }
    pts.push_back({base.x - r * 0.95f, base.y - h * 0.45f});
    // Half the lean here and the whole of it at the tip make the flame bend instead of shifting
    // sideways.
    pts.push_back({base.x - r * 0.5f + lean * 0.5f, base.y - h * 0.75f});
    pts.push_back({base.x + lean, base.y - h});
    pts.push_back({base.x + r * 0.6f + lean * 0.5f, base.y - h * 0.6f});
    pts.push_back({base.x + r, base.y - h * 0.35f});
    return pts;
}

std::vector<Vec2> Drop(Vec2 centre, float r) {
    std::vector<Vec2> pts;
    for (int i = 0; i <= 12; ++i) {
        // The arc runs 0.35 radians past the half circle at either end, so the sides rise to the
        // tip from above the widest part.
        const float a = -0.35f + (3.14159265f + 0.7f) * i / 12;
        pts.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
    }
    pts.push_back({centre.x, centre.y - r * 1.8f});
    return pts;
}

// Inner points alternate sides, at 0.6 to just under 1 times amplitude, while both ends stay
// exact. The same seed repeats the same shape; with one segment or fewer it is a straight line.
std::vector<Vec2> ZigZag(Vec2 from, Vec2 to, int segments, float amplitude, std::uint32_t seed) {
    const Vec2 d = to - from;
    const float len = std::max(d.Length(), 1e-3f);
    const Vec2 n{-d.y / len, d.x / len};
    std::vector<Vec2> pts{from};
    for (int i = 1; i < segments; ++i) {
        const float jitter = 0.6f + 0.4f * static_cast<float>(Hash(i, 0, seed) % 100) / 100.0f;
        const float side = (i % 2 ? 1.0f : -1.0f) * amplitude * jitter;
        pts.push_back(from + d * (static_cast<float>(i) / segments) + n * side);
    }
    pts.push_back(to);
    return pts;
}

void AddPolyline(std::vector<Figure>& shapes, const std::vector<Vec2>& pts, float width, Color colour) {
    for (size_t i = 1; i < pts.size(); ++i)
        shapes.push_back(Figure::Line(pts[i - 1], pts[i], width, colour));
}

// Scales about the origin, then shifts: with scale 2 and offset (3, 0), point (1, 1) lands on (5,
// 2). Sizes take the scale alone, so a negative scale would make them negative.
std::vector<Figure> Moved(std::vector<Figure> shapes, float scale, Vec2 offset) {
    const auto move = [&](Vec2 p) { return p * scale + offset; };
    for (Figure& s : shapes) {
        s.center = move(s.center);
        s.radius *= scale;
        s.thickness *= scale;
        s.rect = {s.rect.x * scale + offset.x, s.rect.y * scale + offset.y, s.rect.w * scale,
                  s.rect.h * scale};
        for (Vec2& p : s.points)
            p = move(p);
    }
    return shapes;
}

std::uint32_t Hash(int x, int y, std::uint32_t seed) {
    // Unsigned arithmetic wraps by definition, so negative coordinates are fine and equal inputs
    // give equal results.
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u +
                      static_cast<std::uint32_t>(y) * 668265263u + seed * 2246822519u;
    // The shifts fold high bits into the low ones, which ZigZag relies on when it takes the
    // remainder by 100.
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

} // namespace content::art
