/*
 * Keeps a time-ordered list of head positions and turns it into a triangle strip in screen space.
 * Update must run before geometry is requested, as it records the head and drops expired points.
 * Width and colour are not stored but derived from each point's age at drawing time, so style
 * changes affect existing points too.
 */
#include "engine/render/Trail.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Trail::Update(Vec2 head, float now) {
    m_head = head;
    m_headTime = now;
    m_hasHead = true;
    if (emitting) {
        const float minDist = std::max(style.minVertexDistance, 1e-4f);
        // Distance is measured from the last kept point, not the last head, so slow movement adds
        // up: at 0.03 units a frame and a 0.08 minimum, the third frame keeps a point. Squared
        // lengths avoid a square root.
        if (m_points.empty() || (head - m_points.back().position).SqrLength() >= minDist * minDist) {
            m_points.push_back({head, now});
        }
    }
    // Times rise along the list, so expired points form a prefix; if none is alive the whole list
    // is erased.
    const auto alive = std::find_if(m_points.begin(), m_points.end(),
                                    [&](const Point& p) { return now - p.time <= style.time; });
    m_points.erase(m_points.begin(), alive);
}

void Trail::Clear() {
    m_points.clear();
    m_hasHead = false;
}

void Trail::AppendGeometry(const Camera2D& camera, float now, std::vector<ScreenVertex>& vertices,
                           std::vector<int>& indices, bool glow) const {
    // The glow goes in first so that the core is drawn over it.
    if (glow) AppendStrip(camera, now, 2.2f, 0.3f, vertices, indices);
    AppendStrip(camera, now, 1.0f, 1.0f, vertices, indices);
}

void Trail::AppendStrip(const Camera2D& camera, float now, float widthScale, float alphaScale,
                        std::vector<ScreenVertex>& vertices, std::vector<int>& indices) const {
    // The live head joins the strip while emitting, so the ribbon stays attached to its owner.
    const bool withHead = emitting && m_hasHead && !m_points.empty() && !(m_points.back().position == m_head);
    const size_t n = m_points.size() + (withHead ? 1 : 0);
    // A single point has no direction and no segment to draw.
    if (n < 2) return;
    const auto timeAt = [&](size_t i) { return i < m_points.size() ? m_points[i].time : m_headTime; };
    const Affine2D toScreen = camera.WorldToScreenMatrix();
    const float ppu = camera.PixelsPerUnit();
    const float life = std::max(style.time, 1e-4f);
    // Each point goes to the screen once; the buffers grow once per strip.
    thread_local std::vector<Vec2> screen;
    screen.resize(n);
    for (size_t i = 0; i < n; ++i)
        screen[i] = toScreen.Apply(i < m_points.size() ? m_points[i].position : m_head);
    const size_t base = vertices.size();
    vertices.resize(base + 2 * n);
    // Taken after the resize, which may move the buffer.
    ScreenVertex* out = vertices.data() + base;
    for (size_t i = 0; i < n; ++i) {
        const Vec2 p = screen[i];
        // Uses the neighbours on both sides, which smooths corners; the end points fall back to
        // their one neighbour.
        const Vec2 dir = (screen[std::min(i + 1, n - 1)] - screen[i ? i - 1 : 0]).Normalized();
        // Age runs from 0 when new to 1 at expiry. With the default style a point 0.175 s old has
        // age 0.5 and width 0.175, so at 40 pixels per unit the half width is 3.5 pixels.
        const float age = std::clamp((now - timeAt(i)) / life, 0.0f, 1.0f);
        const float halfWidth = 0.5f * ppu * widthScale * widthMultiplier *
                                (style.startWidth + (style.endWidth - style.startWidth) * age);
        const Color c = Mix(style.startColor, style.endColor, age);
        const Rgba8 col{ChannelByte(c.r), ChannelByte(c.g), ChannelByte(c.b), ChannelByte(c.a * alphaScale)};
        // The direction turned by 90 degrees, giving one vertex on each side of the path.
        const Vec2 normal{-dir.y * halfWidth, dir.x * halfWidth};
        *out++ = {{p.x + normal.x, p.y + normal.y}, col, {0, 0}};
        *out++ = {{p.x - normal.x, p.y - normal.y}, col, {0, 0}};
    }
    const size_t first = indices.size();
    indices.resize(first + 6 * (n - 1));
    int* idx = indices.data() + first;
    for (size_t i = 0; i + 1 < n; ++i) {
        // Offsetting by base lets several strips share one buffer. Each segment joins its vertex
        // pair to the next one with two triangles.
        const int l0 = static_cast<int>(base + 2 * i), r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        *idx++ = l0;
        *idx++ = r0;
        *idx++ = r1;
        *idx++ = l0;
        *idx++ = r1;
        *idx++ = l1;
    }
}

} // namespace engine
