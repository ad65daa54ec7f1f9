/*
 * Turns UI shapes into triangles or plain rects and sends them to SDL. For smooth shapes
 * MakeOutline fixes the radius and corner steps, Contour lays out the points, and Fan and Band
 * fill inside one contour or between two; soft edges come from vertex alpha alone. Each smooth
 * shape ends in Flush, which draws queued pixel rects first, so call order stays paint order.
 * Pixel shapes only join the queue, so many can go out together. Begin must set the renderer
 * before anything draws, and End sends out what is left.
 */
#include "engine/ui/UiPainter.h"

#include "engine/render/DrawCalls.h"

#include <SDL_render.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

bool Empty(RectF r) {
    // Written as a negated test so that a NaN size also counts as empty.
    return !(r.w > 0.0f && r.h > 0.0f);
}

Color WithAlpha(Color c, float k) {
    return {c.r, c.g, c.b, c.a * k};
}

} // namespace

void UiPainter::Begin(SDL_Renderer* renderer) {
    m_renderer = renderer;
    // Anything left from an earlier target is dropped, not drawn on the new one.
    m_vertices.clear();
    m_indices.clear();
    m_rects.clear();
    if (!m_renderer) return;
    SDL_RendererInfo info{};
    // Decided once here; DrawQueuedRects uses it to choose between plain fills and triangles.
    m_software = SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RenderSetClipRect(m_renderer, nullptr);
}

void UiPainter::End() {
    Flush();
    if (m_renderer) SDL_RenderSetClipRect(m_renderer, nullptr);
}

void UiPainter::Push(Vec2 p, Color c, Vec2 uv) {
    m_vertices.push_back(ScreenVertex{{p.x, p.y}, ToRgba8(c), {uv.x, uv.y}});
}

void UiPainter::DrawGeometry(SDL_Texture* texture, const std::vector<ScreenVertex>& vertices,
                             const std::vector<int>& indices) {
    DrawTriangles(m_renderer, texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                  static_cast<int>(indices.size()));
}

void UiPainter::Flush(SDL_Texture* texture) {
    DrawQueuedRects(); // queued before whatever is pending, so they go under it
    if (m_renderer && !m_indices.empty()) DrawGeometry(texture, m_vertices, m_indices);
    // Cleared even when nothing was drawn, because the next shape's indices are counted from the
    // current vertex total.
    m_vertices.clear();
    m_indices.clear();
}

UiPainter::Outline UiPainter::MakeOutline(RectF rect, float radius, float reach) {
    Outline o;
    o.rect = rect;
    // The upper bound must not be negative for the clamp to be valid, so callers turn away empty
    // rects first.
    o.radius = std::clamp(radius, 0.0f, std::min(rect.w, rect.h) * 0.5f);
    // Roughly one step per 3 px of the grown radius: radius 10 with reach 0.5 gives 3 + 2 = 5
    // steps. Small corners keep at least 2, and 12 caps the cost of large ones.
    o.segments = std::clamp(static_cast<int>((o.radius + std::max(reach, 0.0f)) / 3.0f) + 2, 2, 12);
    return o;
}

// Yields 4 * (segments + 1) points whatever the offset, even when a radius of 0 makes corner
// points coincide. Band relies on this to pair two contours of one outline by index.
void UiPainter::Contour(const Outline& o, float offset, std::vector<Vec2>& out) {
    out.clear();
    RectF r{o.rect.x - offset, o.rect.y - offset, o.rect.w + 2 * offset, o.rect.h + 2 * offset};
    // Shrinking past the middle collapses the side onto its centre line instead of turning it
    // inside out: width 4 with offset -3 gives -2, and x moves back by 1 to the centre.
    if (r.w < 0) r.x += r.w * 0.5f, r.w = 0;
    if (r.h < 0) r.y += r.h * 0.5f, r.h = 0;
    // The radius changes by the same offset as the sides, which keeps nested contours parallel
    // around the corners.
    const float rad = std::min({std::max(o.radius + offset, 0.0f), r.w * 0.5f, r.h * 0.5f});
    const Vec2 centres[4] = {{r.x + rad, r.y + rad},
                             {r.x + r.w - rad, r.y + rad},
                             {r.x + r.w - rad, r.y + r.h - rad},
                             {r.x + rad, r.y + r.h - rad}};
    // y points down, so 180..270 degrees is the top-left quarter; corners go clockwise on screen.
    for (int corner = 0; corner < 4; ++corner) {
        const float start = kPi * (1.0f + 0.5f * corner);
        for (int i = 0; i <= o.segments; ++i) {
            const float a = start + 0.5f * kPi * static_cast<float>(i) / static_cast<float>(o.segments);
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * rad);
        }
    }
}

namespace {

Color AtHeight(const RectF& r, Color top, Color bottom, float y) {
    // Height is measured against the outline's own rect, so contours at different offsets agree on
    // the gradient; points beyond the rect take the end colour.
    const float t = r.h > 0 ? std::clamp((y - r.y) / r.h, 0.0f, 1.0f) : 0.0f;
    return Mix(top, bottom, t);
}

} // namespace

// Joins a centre vertex to each neighbouring pair of contour points, which covers the shape
// without overlap because a rounded rectangle is convex. The modulo closes the ring from the last
// point to the first.
void UiPainter::Fan(const Outline& o, float offset, Color top, Color bottom) {
    Contour(o, offset, m_contourA);
    const Vec2 centre{o.rect.x + o.rect.w * 0.5f, o.rect.y + o.rect.h * 0.5f};
    const int base = static_cast<int>(m_vertices.size());
    Push(centre, AtHeight(o.rect, top, bottom, centre.y));
    for (Vec2 p : m_contourA)
        Push(p, AtHeight(o.rect, top, bottom, p.y));
    const int n = static_cast<int>(m_contourA.size());
    for (int i = 0; i < n; ++i)
        m_indices.insert(m_indices.end(), {base, base + 1 + i, base + 1 + (i + 1) % n});
}

void UiPainter::Band(const Outline& o, float offsetA, float alphaA, float offsetB, float alphaB, Color top,
                     Color bottom) {
    Contour(o, offsetA, m_contourA);
    Contour(o, offsetB, m_contourB);
    const int base = static_cast<int>(m_vertices.size());
    const int n = static_cast<int>(m_contourA.size());
    for (int i = 0; i < n; ++i) {
        // Vertices alternate between the two contours, so point i of the first sits at base + 2 *
        // i and its partner right after it.
        Push(m_contourA[i], WithAlpha(AtHeight(o.rect, top, bottom, m_contourA[i].y), alphaA));
        Push(m_contourB[i], WithAlpha(AtHeight(o.rect, top, bottom, m_contourB[i].y), alphaB));
    }
    // The two halves of each quad go in separate runs: SDL's software renderer turns a consecutive
    // pair forming an axis-aligned rectangle into a pixel-rounded fill, which cracks against the arcs.
    for (int half = 0; half < 2; ++half) {
        for (int i = 0; i < n; ++i) {
            const int a0 = base + 2 * i, b0 = a0 + 1, a1 = base + 2 * ((i + 1) % n), b1 = a1 + 1;
            if (half == 0)
                m_indices.insert(m_indices.end(), {a0, b0, a1});
            else
                m_indices.insert(m_indices.end(), {a1, b0, b1});
        }
    }
}

void UiPainter::FillRect(RectF rect, Color color) {
    if (Empty(rect) || !m_renderer) return;
    const int base = static_cast<int>(m_vertices.size());
    Push({rect.x, rect.y}, color);
    Push({rect.x + rect.w, rect.y}, color);
    Push({rect.x, rect.y + rect.h}, color);
    Push({rect.x + rect.w, rect.y + rect.h}, color);
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    Flush();
}

void UiPainter::FillRoundedRect(RectF rect, float radius, Color top, Color bottom) {
    if (Empty(rect) || !m_renderer) return;
    const Outline o = MakeOutline(rect, radius, 0.5f);
    // Solid core half a pixel inside the edge, then a one-pixel fade: the edge is anti-aliased.
    Fan(o, -0.5f, top, bottom);
    Band(o, -0.5f, 1.0f, 0.5f, 0.0f, top, bottom);
    Flush();
}

void UiPainter::StrokeRoundedRect(RectF rect, float radius, float width, Color color) {
    if (Empty(rect) || !m_renderer || width <= 0) return;
    const Outline o = MakeOutline(rect, radius, 0.5f);
    // The solid part lies between two one-pixel fades. For width 3, alpha rises from 3.5 to 2.5 px
    // inside the edge, stays full to 0.5 px inside, and is gone 0.5 px outside. At width 1 the
    // solid band has no thickness and the fades meet.
    const float inner = -std::max(width, 1.0f);
    Band(o, inner - 0.5f, 0.0f, inner + 0.5f, 1.0f, color, color);
    Band(o, inner + 0.5f, 1.0f, -0.5f, 1.0f, color, color);
    Band(o, -0.5f, 1.0f, 0.5f, 0.0f, color, color);
    Flush();
}

void UiPainter::Shadow(RectF rect, float radius, float blur, Color color) {
    if (Empty(rect) || !m_renderer) return;
    blur = std::max(blur, 1.0f);
    const Outline o = MakeOutline(rect, radius, blur * 0.5f);
    // Two bands fading faster near the edge than further out read as a soft falloff.
    Fan(o, -blur * 0.5f, color, color);
    // With a blur of 8, alpha is full 4 px inside the edge, half at the edge and zero 4 px outside
    // it.
    Band(o, -blur * 0.5f, 1.0f, 0.0f, 0.5f, color, color);
    Band(o, 0.0f, 0.5f, blur * 0.5f, 0.0f, color, color);
    Flush();
}

void UiPainter::Halo(RectF rect, float radius, float blur, Color color) {
    if (Empty(rect) || !m_renderer) return;
    blur = std::max(blur, 1.0f);
    const Outline o = MakeOutline(rect, radius, blur);
    // No Fan here, so the inside stays empty. With a blur of 10, alpha goes from 1 at the edge to
    // 0.45 at 4 px and 0 at 10 px.
    Band(o, 0.0f, 1.0f, blur * 0.4f, 0.45f, color, color);
    Band(o, blur * 0.4f, 0.45f, blur, 0.0f, color, color);
    Flush();
}

void UiPainter::Line(Vec2 from, Vec2 to, float width, Color color) {
    if (!m_renderer) return;
    const Vec2 d = (to - from).Normalized();
    // Without a direction there is no normal to widen the line along, so nothing is drawn.
    if (d.SqrLength() == 0) return;
    const Vec2 n{-d.y, d.x};
    // Width 3 gives a core of 1 and an edge of 2, so alpha passes one half at 1.5 px, the
    // requested half width.
    const float core = std::max(width * 0.5f - 0.5f, 0.0f), edge = core + 1.0f;
    const int base = static_cast<int>(m_vertices.size());
    const float offsets[4] = {-edge, -core, core, edge};
    const float alphas[4] = {0, 1, 1, 0};
    for (int i = 0; i < 4; ++i) {
        Push(from + n * offsets[i], WithAlpha(color, alphas[i]));
        Push(to + n * offsets[i], WithAlpha(color, alphas[i]));
    }
    for (int half = 0; half < 2; ++half) { // split runs, as in Band
        for (int i = 0; i < 3; ++i) {
            const int a0 = base + 2 * i, a1 = a0 + 1, b0 = a0 + 2, b1 = a0 + 3;
            if (half == 0)
                m_indices.insert(m_indices.end(), {a0, a1, b0});
            else
                m_indices.insert(m_indices.end(), {b0, a1, b1});
        }
    }
    Flush();
}

void UiPainter::Texture(SDL_Texture* texture, RectF uv, RectF dst, Color tint) {
    if (!texture || Empty(dst) || !m_renderer) return;
    const int base = static_cast<int>(m_vertices.size());
    Push({dst.x, dst.y}, tint, {uv.x, uv.y});
    Push({dst.x + dst.w, dst.y}, tint, {uv.x + uv.w, uv.y});
    Push({dst.x, dst.y + dst.h}, tint, {uv.x, uv.y + uv.h});
    Push({dst.x + dst.w, dst.y + dst.h}, tint, {uv.x + uv.w, uv.y + uv.h});
    m_indices.insert(m_indices.end(), {base, base + 1, base + 2, base + 2, base + 1, base + 3});
    // One draw call takes one texture. Earlier shapes have already flushed their own geometry, so
    // only this quad is drawn with it.
    Flush(texture);
}

void UiPainter::SetClip(const RectF* rect) {
    if (!m_renderer) return;
    // SDL applies the clip at the time of drawing, so pending work must go out under the old one
    // first.
    Flush();
    if (!rect) {
        SDL_RenderSetClipRect(m_renderer, nullptr);
        return;
    }
    // Rounds outwards so that partly covered pixels are kept: 10.3 to 20.2 becomes 10 to 21.
    const int x0 = static_cast<int>(std::floor(rect->x)), y0 = static_cast<int>(std::floor(rect->y));
    const int x1 = static_cast<int>(std::ceil(rect->x + rect->w)),
              y1 = static_cast<int>(std::ceil(rect->y + rect->h));
    const SDL_Rect clip{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
    SDL_RenderSetClipRect(m_renderer, &clip);
}

// ---- whole-pixel shapes ----

void UiPainter::QueueRect(RectF rect, Color color) {
    if (!m_renderer) return;
    const float x0 = std::round(rect.x), y0 = std::round(rect.y);
    const float x1 = std::round(rect.x + rect.w), y1 = std::round(rect.y + rect.h);
    // Rects that round away to nothing are dropped, as are inverted ones, so callers may pass
    // spans trimmed to a negative width.
    if (x1 <= x0 || y1 <= y0 || color.a <= 0.0f) return;
    m_rects.push_back({{x0, y0, x1 - x0, y1 - y0}, ToRgba8(color)});
}

void UiPainter::DrawQueuedRects() {
    if (m_rects.empty()) return;
    if (m_software) {
        // Plain fills skip the geometry path's per-call set-up, which dominates for small rects.
        for (const QueuedRect& q : m_rects) {
            engine::FillRect(m_renderer, q.rect, q.color);
        }
    } else {
        m_rectVertices.clear();
        m_rectIndices.clear();
        for (const QueuedRect& q : m_rects) {
            const int base = static_cast<int>(m_rectVertices.size());
            const float x0 = q.rect.x, y0 = q.rect.y, x1 = q.rect.x + q.rect.w, y1 = q.rect.y + q.rect.h;
            m_rectVertices.insert(m_rectVertices.end(),
                                  {ScreenVertex{{x0, y0}, q.color, {}}, ScreenVertex{{x1, y0}, q.color, {}},
                                   ScreenVertex{{x0, y1}, q.color, {}}, ScreenVertex{{x1, y1}, q.color, {}}});
            m_rectIndices.insert(m_rectIndices.end(),
                                 {base, base + 1, base + 2, base + 2, base + 1, base + 3});
        }
        // One call for the whole queue; the triangles keep queue order, so later rects still cover
        // earlier ones.
        DrawGeometry(nullptr, m_rectVertices, m_rectIndices);
    }
    m_rects.clear();
}

float UiPainter::QueuePixelRoundedRect(RectF rect, float cornerRadius, Color color, float clipRight) {
    const float x0 = std::round(rect.x), y0 = std::round(rect.y);
    const float x1 = std::round(rect.x + rect.w), y1 = std::round(rect.y + rect.h);
    const float w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return 0.0f;
    const float right = std::min(x1, std::round(std::min(clipRight, 1e9f)));
    // Each side column is as tall as the corner circle is at the column's centre; at most 8 steps a side.
    constexpr int kMaxSteps = 8;
    const float radius = std::clamp(cornerRadius, 0.0f, std::min(w, h) * 0.5f);
    // Columns widen so that 8 are enough: a radius up to 8 uses 1 px columns, and a radius of 20
    // uses 3 px ones.
    const float column = std::max(std::ceil(radius / kMaxSteps), 1.0f);
    float insets[kMaxSteps];
    int steps = 0;
    while (steps < kMaxSteps && (steps + 1) * column <= radius) {
        // For radius 4 the first column's centre is 3.5 from the circle's centre, giving an inset
        // of 2; the next gives 1; the third rounds to 0 and ends the loop, so the cap is 2 px.
        const float dx = radius - (steps + 0.5f) * column;
        const float inset = std::round(radius - std::sqrt(std::max(radius * radius - dx * dx, 0.0f)));
        // Insets only shrink towards the middle, so from the first zero on the columns are full
        // height and belong to the middle rect.
        if (inset <= 0) break;
        insets[steps++] = inset;
    }
    const float cap = steps * column;
    // The limit cuts each span on its right; one that starts beyond it gets a negative width,
    // which QueueRect drops.
    const auto span = [&](float left, float width, float inset) {
        QueueRect({left, y0 + inset, std::min(left + width, right) - left, h - 2 * inset}, color);
    };
    // Columns of equal height merge into one rect.
    for (int i = 0; i < steps;) {
        int j = i;
        while (j + 1 < steps && insets[j + 1] == insets[i])
            ++j;
        span(x0 + i * column, (j - i + 1) * column, insets[i]);
        // Mirrors the left run: columns i to j counted from the right edge begin at x1 - (j + 1) *
        // column.
        span(x1 - (j + 1) * column, (j - i + 1) * column, insets[i]);
        i = j + 1;
    }
    span(x0 + cap, w - 2 * cap, 0.0f);
    // DrawPixelShape insets its shading bands by this, so the value must match where the middle
    // rect starts.
    return cap;
}

} // namespace engine
