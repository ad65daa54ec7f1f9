#pragma once
// Procedural pixel art: a look is a palette grid, vector shapes, or both, turned into pixels at start-up.

#include "engine/render/RenderTypes.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// Straight-alpha float RGBA pixels, row-major, y down.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    PixelImage() = default;
    PixelImage(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, Color::Clear()) {}
    Color& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Color& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    /// Composites `c` with coverage 0..1 over the pixel (ignored outside the image).
    void BlendOver(int x, int y, Color c, float coverage = 1.0f);
};

enum class ShapeKind : std::uint8_t { Circle, Ring, Glow, RoundedRect, Polygon, Line };

/// One vector shape in the look's pixel grid: x right, y down, a pixel's centre at (x + 0.5, y + 0.5).
/// Build with the factory functions, then chain the modifiers.
struct Figure {
    ShapeKind kind = ShapeKind::Circle;
    Vec2 center;              ///< circle, ring, glow centre (px)
    float radius = 0.0f;      ///< circle/ring/glow outer radius; rounded-rect corner radius (px)
    float thickness = 1.0f;   ///< ring band or line width (px)
    RectF rect;               ///< rounded rect (px, top-left origin)
    std::vector<Vec2> points; ///< polygon corners, or the two ends of a line (px)
    Color fill = Color::White();
    Color outline = Color::Clear();
    float outlineWidth = 0.0f; ///< px outside the fill edge painted `outline`; 0 = none
    float shading = 0.0f;      ///< 0 flat; 0..1 lightens the top-left band and darkens the bottom-right
    float falloff = 2.0f;      ///< glow: alpha = (1 - (d/r)^2)^falloff
    bool smooth = false;       ///< anti-aliased edge instead of a hard pixel edge

    static Figure Circle(Vec2 center, float radius, Color fill);
    static Figure Ring(Vec2 center, float radius, float thickness, Color fill);
    static Figure Glow(Vec2 center, float radius, Color fill, float falloff = 2.0f);
    static Figure RoundedRect(RectF rect, float cornerRadius, Color fill);
    static Figure Polygon(std::vector<Vec2> points, Color fill);
    static Figure Triangle(Vec2 p0, Vec2 p1, Vec2 p2, Color fill);
    static Figure Line(Vec2 from, Vec2 to, float width, Color fill);

    Figure& WithOutline(Color color, float width = 1.0f);
    Figure& WithShading(float amount);
    Figure& Smooth(bool on = true);
};

/// A named look as registered with the atlas.
struct LookDef {
    std::string name;
    float pixelsPerUnit = 16.0f; ///< look pixels per world unit
    Vec2 pivot{0.5f, 0.5f};      ///< 0..1 from the look's bottom-left; the transform's origin sits here
    int width = 0;               ///< canvas size (px); 0 takes the grid's size
    int height = 0;
    std::vector<std::string> grid; ///< one char a pixel, top row first; '.' and ' ' are transparent
    std::map<char, Color> palette; ///< colours of the grid's chars
    std::vector<Figure> shapes;    ///< drawn over the grid, in order
    /// Alpha > 0: the canvas grows by 1 px a side and every empty pixel touching an opaque one (4
    /// neighbours) gets this colour: hand-drawn grids get a clean silhouette outline for free.
    Color autoOutline = Color::Clear();
};

/// Turns look definitions into pixels.
class PixelArt {
  public:
    /// Rasterises the grid then the shapes. Unknown grid chars warn once and stay transparent;
    /// an empty look yields a 1x1 transparent image so it still has a place in the atlas.
    static PixelImage Rasterize(const LookDef& def);

    /// Draws one shape onto `image`, composited over what is there.
    static void DrawShape(PixelImage& image, const Figure& shape);

    /// A copy 1 px larger on each side with `outline` around the opaque (alpha > 0.5) pixels.
    static PixelImage Outlined(const PixelImage& image, Color outline);

    /// Signed distance (px) from `p` to the shape's edge: negative inside. Glows use the circle.
    static float SignedDistance(const Figure& shape, Vec2 p);
};

} // namespace engine
