#pragma once
// A fading ribbon behind a moving point: recent positions kept for `time` seconds, drawn as a strip
// that narrows and fades from the head to the tail.

#include "engine/render/Camera2D.h"
#include "engine/render/RenderTypes.h"

#include <vector>

namespace engine {

/// Looks of a trail; widths in world units.
struct TrailStyle {
    float time = 0.35f;       ///< s a point stays in the trail
    float startWidth = 0.35f; ///< at the head
    float endWidth = 0.0f;    ///< at the tail
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.08f; ///< world units the head moves before a new point is kept
};

/// Plain state updated by its owner each frame with the head position and the current time (s, any
/// clock that only moves forward). Geometry is appended to shared buffers so all trails draw together.
class Trail {
  public:
    TrailStyle style;
    float widthMultiplier = 1.0f; ///< scales both widths
    bool emitting = true;         ///< false: no new points; the old ones still fade out

    /// Moves the head; keeps a point when it moved far enough; drops points older than style.time.
    void Update(Vec2 head, float now);
    /// Forgets every point (for a pooled object that jumps to a new place).
    void Clear();
    size_t PointCount() const { return m_points.size(); }
    Vec2 Head() const { return m_head; }

    /// Appends screen-space triangles (untextured, per-vertex colour) to the buffers. Indices refer to
    /// positions in `vertices`. `glow` adds a wider faint strip under the core (high quality).
    void AppendGeometry(const Camera2D& camera, float now, std::vector<ScreenVertex>& vertices,
                        std::vector<int>& indices, bool glow = false) const;

  private:
    struct Point {
        Vec2 position;
        float time;
    };
    void AppendStrip(const Camera2D& camera, float now, float widthScale, float alphaScale,
                     std::vector<ScreenVertex>& vertices, std::vector<int>& indices) const;

    std::vector<Point> m_points; ///< oldest first; short, so erasing the front is cheap
    Vec2 m_head;
    float m_headTime = 0.0f;
    bool m_hasHead = false;
};

} // namespace engine
