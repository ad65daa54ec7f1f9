#pragma once
// Anti-aliased UI shapes on an SDL_Renderer through SDL_RenderGeometry: rounded rectangles with
// vertical gradients, strokes, soft shadows, thick lines and textured quads. Works on the
// software renderer used for screenshots. Coordinates are window pixels.

#include <SDL.h>

#include <vector>

#include "engine/render/RenderTypes.h"

namespace engine {

class UiPainter {
public:
    /// Targets `renderer` until the next Begin; sets alpha blending. Null makes every call a no-op.
    void Begin(SDL_Renderer* renderer);
    /// Drops the clip rectangle.
    void End();
    SDL_Renderer* Sdl() const { return m_renderer; }

    void FillRect(RectF rect, Color color);
    /// Rounded rectangle, `top` colour at its top edge blending to `bottom` at its bottom edge.
    /// The radius is clamped to half the shorter side; 0 gives square corners.
    void FillRoundedRect(RectF rect, float radius, Color top, Color bottom);
    void FillRoundedRect(RectF rect, float radius, Color color) { FillRoundedRect(rect, radius, color, color); }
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

    /// Clips later drawing to `rect` (window px); null clears the clip.
    void SetClip(const RectF* rect);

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
    void Band(const Outline& o, float offsetA, float alphaA, float offsetB, float alphaB, Color top, Color bottom);
    void Flush(SDL_Texture* texture = nullptr);
    void Push(Vec2 p, Color c, Vec2 uv = {});

    SDL_Renderer* m_renderer = nullptr;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Vec2> m_contourA, m_contourB;
};

} // namespace engine
