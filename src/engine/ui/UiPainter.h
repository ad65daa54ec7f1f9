#pragma once
// Anti-aliased UI shapes on the platform renderer through its triangle call: rounded rectangles with
// vertical gradients, strokes, soft shadows, thick lines and textured quads. Works on the
// software renderer used for screenshots. Coordinates are window pixels.
//
// The Queue* calls add whole-pixel rectangles without drawing; they go out, under it, with the next
// shape, Submit, SetClip or End. That suits many small solid shapes (world health bars): one draw call
// on a GPU renderer, and plain rectangle fills instead of triangle rasterization on the software one.

#include <cstdint>
#include <limits>
#include <vector>

#include "engine/render/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class UiPainter {
  public:
    /// Targets `renderer` until the next Begin; sets alpha blending. Null makes every call a no-op.
    void Begin(SDL_Renderer* renderer);
    /// Draws what is queued and drops the clip rectangle.
    void End();
    SDL_Renderer* Sdl() const { return m_renderer; }

    void FillRect(RectF rect, Color color);
    /// Rounded rectangle, `top` colour at its top edge blending to `bottom` at its bottom edge.
    /// The radius is clamped to half the shorter side; 0 gives square corners.
    void FillRoundedRect(RectF rect, float radius, Color top, Color bottom);
    void FillRoundedRect(RectF rect, float radius, Color color) {
        FillRoundedRect(rect, radius, color, color);
    }
    /// A band `width` px wide just inside the rounded rectangle's edge.
    void StrokeRoundedRect(RectF rect, float radius, float width, Color color);
    /// Soft shadow of a rounded rectangle fading out over `blur` px around its edge.
    void Shadow(RectF rect, float radius, float blur, Color color);
    /// Glow outside the rounded rectangle's edge only, fading out over `blur` px; the inside is untouched.
    void Halo(RectF rect, float radius, float blur, Color color);
    /// Thick line with soft sides and square ends.
    void Line(Vec2 from, Vec2 to, float width, Color color);
    /// Textured quad; `uv` is the normalized source (x, y, w, h), the texture is modulated by `tint`.
    void Texture(SDL_Texture* texture, RectF uv, RectF dst, Color tint);

    /// Clips later drawing to `rect` (window px); null clears the clip. Queued rects draw first.
    void SetClip(const RectF* rect);

    /// Queues a solid rect snapped to whole pixels.
    void QueueRect(RectF rect, Color color);
    /// Queues a rounded rectangle built from whole-pixel rects, its corners stepped like pixel art and
    /// not anti-aliased; the radius is clamped to half the shorter side. Only the part left of window x
    /// `clipRight` (snapped) is kept. Returns the width in px of each stepped side: the full-height
    /// middle starts that far in from the left edge.
    float QueuePixelRoundedRect(RectF rect, float radius, Color color,
                                float clipRight = std::numeric_limits<float>::max());
    /// A pixel rounded rect with fully round ends (a bar).
    float QueuePixelPill(RectF rect, Color color, float clipRight = std::numeric_limits<float>::max()) {
        return QueuePixelRoundedRect(rect, std::numeric_limits<float>::max(), color, clipRight);
    }
    /// Draws what is queued.
    void Submit() { Flush(); }

  private:
    struct Outline {
        RectF rect;
        float radius = 0;
        int segments = 2;
    };
    /// `reach`: the furthest the outline will be grown, so corners get enough steps.
    static Outline MakeOutline(RectF rect, float radius, float reach);
    /// The outline grown by `offset` px (negative shrinks), one point per corner step, clockwise.
    static void Contour(const Outline& o, float offset, std::vector<Vec2>& out);
    void Fan(const Outline& o, float offset, Color top, Color bottom);
    void Band(const Outline& o, float offsetA, float alphaA, float offsetB, float alphaB, Color top,
              Color bottom);
    /// Draws the queued rects, then the pending geometry with `texture`.
    void Flush(SDL_Texture* texture = nullptr);
    void DrawQueuedRects();
    void Push(Vec2 p, Color c, Vec2 uv = {});

    void DrawGeometry(SDL_Texture* texture, const std::vector<ScreenVertex>& vertices,
                      const std::vector<int>& indices);

    struct QueuedRect {
        RectF rect; // whole pixels
        Rgba8 color;
    };
    SDL_Renderer* m_renderer = nullptr;
    bool m_software = false;
    std::vector<QueuedRect> m_rects;
    std::vector<ScreenVertex> m_rectVertices;
    std::vector<int> m_rectIndices;
    std::vector<ScreenVertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Vec2> m_contourA, m_contourB;
};

} // namespace engine
