/*
 * Turns a look's character grid and vector shapes into float RGBA pixels. Rasterize blends the
 * grid first, then passes each shape to DrawShape in order, and last adds the automatic outline if
 * the look has one. DrawShape walks the pixels of a shape's bounding box and, except for glows,
 * derives fill, outline and edge smoothing from one signed distance that is negative inside.
 * BlendOver composites the results, so later shapes cover earlier ones.
 */
#include "engine/render/PixelArt.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {

void WarnOnce(const std::string& message) {
    log::WarnOnce(message, message);
}

float Clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const Vec2 ap = p - a;
    const float len2 = ab.x * ab.x + ab.y * ab.y;
    // Projects p onto the line and clamps to the segment's ends. A segment of zero length keeps t
    // = 0 and measures the distance to point a.
    const float t = len2 > 0.0f ? Clamp01((ap.x * ab.x + ap.y * ab.y) / len2) : 0.0f;
    return (ap - ab * t).Length();
}

// The size is the distance to the nearest edge; the sign comes from counting how many edges a ray
// towards +x crosses, odd meaning inside. Fewer than three points count as infinitely far, so
// nothing is painted.
float PolygonDistance(const std::vector<Vec2>& pts, Vec2 p) {
    if (pts.size() < 3) return std::numeric_limits<float>::max();
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is included.
    for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        best = std::min(best, SegmentDistance(p, pts[j], pts[i]));
        const Vec2 a = pts[i], b = pts[j];
        // The one-sided comparison counts a corner shared by two edges correctly, and it skips
        // horizontal edges, which would divide by zero.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -best : best;
}

// Measures to a box shrunk by the corner radius, then subtracts that radius. For a 10 x 6 rect
// with radius 2, the centre gives qx = -3 and qy = -1, so the result is -1 - 2 = -3, the distance
// to the long sides.
float RoundedRectDistance(RectF r, float radius, Vec2 p) {
    const float hx = r.w * 0.5f, hy = r.h * 0.5f;
    const float rad = std::min({radius, hx, hy});
    const float qx = std::fabs(p.x - (r.x + hx)) - (hx - rad);
    const float qy = std::fabs(p.y - (r.y + hy)) - (hy - rad);
    const float outside = Vec2(std::max(qx, 0.0f), std::max(qy, 0.0f)).Length();
    return outside + std::min(std::max(qx, qy), 0.0f) - rad;
}

// Bounding box of the shape in pixels, outline included.
RectF Bounds(const Figure& s) {
    // The extra pixel leaves room for a smooth edge, which reaches half a pixel past the shape.
    const float pad = s.outlineWidth + 1.0f;
    switch (s.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Ring:
    case ShapeKind::Glow:
        return {s.center.x - s.radius - pad, s.center.y - s.radius - pad, 2 * (s.radius + pad),
                2 * (s.radius + pad)};
    case ShapeKind::RoundedRect:
        return {s.rect.x - pad, s.rect.y - pad, s.rect.w + 2 * pad, s.rect.h + 2 * pad};
    case ShapeKind::Polygon:
    case ShapeKind::Line: {
        if (s.points.empty()) return {};
        float x0 = s.points[0].x, y0 = s.points[0].y, x1 = x0, y1 = y0;
        for (Vec2 q : s.points) {
            x0 = std::min(x0, q.x), y0 = std::min(y0, q.y), x1 = std::max(x1, q.x), y1 = std::max(y1, q.y);
        }
        const float extra = pad + (s.kind == ShapeKind::Line ? s.thickness * 0.5f : 0.0f);
        return {x0 - extra, y0 - extra, x1 - x0 + 2 * extra, y1 - y0 + 2 * extra};
    }
    }
    return {};
}

Color Lighten(Color c, float k) {
    return {c.r + (1 - c.r) * k, c.g + (1 - c.g) * k, c.b + (1 - c.b) * k, c.a};
}
Color Darken(Color c, float k) {
    return {c.r * (1 - k), c.g * (1 - k), c.b * (1 - k), c.a};
}

// Two-band shading lit from the top-left, posterised so it reads as hand-placed pixels.
Color Shade(const Figure& s, RectF box, Vec2 p, float sd) {
    if (s.shading <= 0.0f) return s.fill;
    const float u = (p.x - (box.x + box.w * 0.5f)) / std::max(box.w * 0.5f, 1.0f);
    const float v = (p.y - (box.y + box.h * 0.5f)) / std::max(box.h * 0.5f, 1.0f);
    // With y down, both u and v are negative at the top-left, so lit is positive there and
    // negative at the bottom-right.
    const float lit = -(u + v) * 0.7071f;
    // The rim is 18% of the shorter box side but at least 2 px: 3.6 px for a box of 20. Highlights
    // stay inside it and shadows stay on it.
    const bool nearEdge = sd > -std::max(2.0f, std::min(box.w, box.h) * 0.18f);
    if (lit > 0.45f && !nearEdge) return Lighten(s.fill, s.shading * 0.6f);
    if (lit < -0.25f && nearEdge) return Darken(s.fill, s.shading * 0.5f);
    return s.fill;
}

} // namespace

void PixelImage::BlendOver(int x, int y, Color c, float coverage) {
    if (x < 0 || y < 0 || x >= width || y >= height) return;
    const float sa = Clamp01(c.a * coverage);
    if (sa <= 0.0f) return;
    Color& d = At(x, y);
    // Colours are stored without alpha multiplied in, hence the division by outA: half-opaque red
    // over an empty pixel gives 0.5 / 0.5 = full red at alpha 0.5, not dark red.
    const float outA = sa + d.a * (1 - sa);
    if (outA <= 0.0f) return;
    const float dw = d.a * (1 - sa);
    d = {(c.r * sa + d.r * dw) / outA, (c.g * sa + d.g * dw) / outA, (c.b * sa + d.b * dw) / outA, outA};
}

Figure Figure::Circle(Vec2 center, float radius, Color fill) {
    Figure s;
    s.kind = ShapeKind::Circle, s.center = center, s.radius = radius, s.fill = fill;
    return s;
}

Figure Figure::Ring(Vec2 center, float radius, float thickness, Color fill) {
    Figure s = Circle(center, radius, fill);
    s.kind = ShapeKind::Ring, s.thickness = thickness;
    return s;
}

Figure Figure::Glow(Vec2 center, float radius, Color fill, float falloff) {
    Figure s = Circle(center, radius, fill);
    s.kind = ShapeKind::Glow, s.falloff = falloff;
    return s;
}

Figure Figure::RoundedRect(RectF rect, float cornerRadius, Color fill) {
    Figure s;
    s.kind = ShapeKind::RoundedRect, s.rect = rect, s.radius = cornerRadius, s.fill = fill;
    return s;
}

Figure Figure::Polygon(std::vector<Vec2> points, Color fill) {
    Figure s;
    s.kind = ShapeKind::Polygon, s.points = std::move(points), s.fill = fill;
    return s;
}

Figure Figure::Triangle(Vec2 p0, Vec2 p1, Vec2 p2, Color fill) {
    return Polygon({p0, p1, p2}, fill);
}

Figure Figure::Line(Vec2 from, Vec2 to, float width, Color fill) {
    Figure s;
    s.kind = ShapeKind::Line, s.points = {from, to}, s.thickness = width, s.fill = fill;
    return s;
}

Figure& Figure::WithOutline(Color color, float width) {
    outline = color, outlineWidth = width;
    return *this;
}

Figure& Figure::WithShading(float amount) {
    shading = amount;
    return *this;
}

Figure& Figure::Smooth(bool on) {
    smooth = on;
    return *this;
}

float PixelArt::SignedDistance(const Figure& s, Vec2 p) {
    switch (s.kind) {
    case ShapeKind::Circle:
    case ShapeKind::Glow:
        return (p - s.center).Length() - s.radius;
    case ShapeKind::Ring: {
        // The band is measured from its middle circle: radius 8 and thickness 2 give mid = 7, so
        // the edges fall at distances 6 and 8.
        const float mid = s.radius - s.thickness * 0.5f;
        return std::fabs((p - s.center).Length() - mid) - s.thickness * 0.5f;
    }
    case ShapeKind::RoundedRect:
        return RoundedRectDistance(s.rect, s.radius, p);
    case ShapeKind::Polygon:
        return PolygonDistance(s.points, p);
    case ShapeKind::Line:
        if (s.points.size() < 2) return std::numeric_limits<float>::max();
        return SegmentDistance(p, s.points[0], s.points[1]) - s.thickness * 0.5f;
    }
    return std::numeric_limits<float>::max();
}

void PixelArt::DrawShape(PixelImage& image, const Figure& s) {
    const RectF box = Bounds(s);
    // Clipping to the image lets shapes hang over its border; an empty box simply runs no loop.
    const int x0 = std::max(0, static_cast<int>(std::floor(box.x)));
    const int y0 = std::max(0, static_cast<int>(std::floor(box.y)));
    const int x1 = std::min(image.width, static_cast<int>(std::ceil(box.x + box.w)));
    const int y1 = std::min(image.height, static_cast<int>(std::ceil(box.y + box.h)));
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float sd = SignedDistance(s, p);
            // Glows fade by their own curve and ignore outline, shading and smoothing. With
            // falloff 2, halfway out gives 0.75 squared, or 0.5625.
            if (s.kind == ShapeKind::Glow) {
                const float q = Clamp01((p - s.center).Length() / std::max(s.radius, 1e-3f));
                image.BlendOver(x, y, s.fill, std::pow(1.0f - q * q, s.falloff));
                continue;
            }
            const auto cover = [&](float dist) {
                // The smooth edge ramps over one pixel: distance -0.5 is full, 0 is half and 0.5
                // is none.
                return s.smooth ? Clamp01(0.5f - dist) : (dist <= 0 ? 1.f : 0.f);
            };
            // The outline colour fills the whole enlarged shape and the fill then covers it, so a
            // translucent fill shows the outline colour through.
            if (s.outlineWidth > 0.0f) image.BlendOver(x, y, s.outline, cover(sd - s.outlineWidth));
            image.BlendOver(x, y, Shade(s, box, p, sd), cover(sd));
        }
    }
}

PixelImage PixelArt::Rasterize(const LookDef& def) {
    int w = def.width, h = def.height;
    // If either size is missing, both come from the grid, with the longest row setting the width.
    if (w <= 0 || h <= 0) {
        h = static_cast<int>(def.grid.size());
        w = 0;
        for (const std::string& row : def.grid)
            w = std::max(w, static_cast<int>(row.size()));
    }
    if (w <= 0 || h <= 0) {
        WarnOnce("look '" + def.name + "' has no pixels; it draws nothing");
        return PixelImage(1, 1);
    }
    PixelImage image(w, h);
    // Grid cells beyond the canvas are cut off, and short rows leave the rest transparent.
    for (int y = 0; y < std::min(h, static_cast<int>(def.grid.size())); ++y) {
        const std::string& row = def.grid[y];
        for (int x = 0; x < std::min(w, static_cast<int>(row.size())); ++x) {
            const char ch = row[x];
            if (ch == '.' || ch == ' ') continue;
            const auto it = def.palette.find(ch);
            if (it == def.palette.end()) {
                WarnOnce("look '" + def.name + "' uses '" + std::string(1, ch) + "' with no palette colour");
                continue;
            }
            image.BlendOver(x, y, it->second);
        }
    }
    for (const Figure& shape : def.shapes)
        DrawShape(image, shape);
    // The outlined image is 2 px wider and taller than the canvas, so callers must take the size
    // from the result.
    return def.autoOutline.a > 0.0f ? Outlined(image, def.autoOutline) : image;
}

PixelImage PixelArt::Outlined(const PixelImage& src, Color outline) {
    PixelImage out(src.width + 2, src.height + 2);
    const auto solid = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < src.width && y < src.height && src.At(x, y).a > 0.5f;
    };
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const int sx = x - 1, sy = y - 1;
            if (sx >= 0 && sy >= 0 && sx < src.width && sy < src.height && src.At(sx, sy).a > 0.0f) {
                out.At(x, y) = src.At(sx, sy);
            }
            // Tests the source and not the output, so the outline stays one pixel thick. Diagonal
            // neighbours do not count.
            if (!solid(sx, sy) &&
                (solid(sx - 1, sy) || solid(sx + 1, sy) || solid(sx, sy - 1) || solid(sx, sy + 1))) {
                // A faint pixel beside a solid one is put back over the outline colour, so soft
                // edges blend into it.
                const Color under = out.At(x, y);
                out.At(x, y) = outline;
                out.BlendOver(x, y, under);
            }
        }
    }
    return out;
}

} // namespace engine
