/*
 * Checks how looks and shapes turn into pixels, without a renderer or an atlas. Some tests pass a
 * whole LookDef to Rasterize, which settles the canvas size and applies palette, outline and
 * shapes; others paint a single shape on a prepared image with DrawShape. Results are read back
 * with At(x, y), where x is the column and y the row counted from the top, as float colours with
 * alpha.
 */
#include "engine/render/PixelArt.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(PixelArt, GridMapsPaletteAndLeavesBlanksTransparent) {
    LookDef def;
    def.name = "grid";
    // The widest row and the number of rows set the canvas, 3 by 3. The rows are 3, 2 and 1 long,
    // and z has no palette entry.
    def.grid = {"r.b", " rz", "r"};
    def.palette = {{'r', Color(1, 0, 0, 1)}, {'b', Color(0, 0, 1, 0.5f)}};
    const PixelImage img = PixelArt::Rasterize(def);
    ASSERT_EQ(img.width, 3);
    ASSERT_EQ(img.height, 3);
    EXPECT_EQ(img.At(0, 0), Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(img.At(1, 0).a, 0.0f);
    EXPECT_FLOAT_EQ(img.At(2, 0).a, 0.5f);
    EXPECT_FLOAT_EQ(img.At(0, 1).a, 0.0f);
    EXPECT_FLOAT_EQ(img.At(2, 1).a, 0.0f) << "a char without a colour stays transparent";
    EXPECT_FLOAT_EQ(img.At(2, 2).a, 0.0f) << "short rows are padded";
}

TEST(PixelArt, AutoOutlineGrowsTheCanvasAndRingsTheSilhouette) {
    LookDef def;
    def.name = "dot";
    def.grid = {"xx", "x."};
    def.palette = {{'x', Color(1, 1, 1, 1)}};
    def.autoOutline = Color(0, 0, 0, 1);
    const PixelImage img = PixelArt::Rasterize(def);
    // One pixel is added on each side: 2 + 2 = 4.
    ASSERT_EQ(img.width, 4);
    ASSERT_EQ(img.height, 4);
    EXPECT_EQ(img.At(1, 1), Color(1, 1, 1, 1)) << "the art moves in by one pixel";
    // This is the dot of the grid, at (1, 1) before the shift by one.
    EXPECT_EQ(img.At(2, 2), Color(0, 0, 0, 1)) << "the notch touches the art";
    EXPECT_EQ(img.At(0, 1), Color(0, 0, 0, 1));
    EXPECT_EQ(img.At(3, 1), Color(0, 0, 0, 1));
    // The corner meets the art at (1, 1) only diagonally; the outline spreads to the four direct
    // neighbours.
    EXPECT_FLOAT_EQ(img.At(0, 0).a, 0.0f) << "diagonal neighbours stay empty";
    EXPECT_FLOAT_EQ(img.At(3, 3).a, 0.0f);
}

TEST(PixelArt, EmptyLookStillHasAPixel) {
    LookDef def;
    def.name = "empty";
    const PixelImage img = PixelArt::Rasterize(def);
    // No grid, size or shapes still gives 1 by 1, so callers do not meet an image without pixels.
    EXPECT_EQ(img.width, 1);
    EXPECT_EQ(img.height, 1);
}

TEST(PixelArt, ShapesCoverInsideAndOutlineOutside) {
    struct Case {
        const char* name;
        Figure shape;
        Vec2 inside, outline, outside;
    };
    const Color fill(0, 1, 0, 1), edge(0, 0, 0, 1);
    // Points ending in .5 name pixel centres. For the circle, (12.5, 8.5) is about 4.5 from the
    // centre, between the radius 4 and the outline's end at 5. The ring's band runs from 4 to 6,
    // and its outline point, about 3.5 out, lies in the hole: a ring is outlined on its inner side
    // too.
    const Case cases[] = {
        {"circle",
         Figure::Circle({8, 8}, 4, fill).WithOutline(edge, 1),
         {8, 8},
         {12.5f, 8.5f},
         {14.5f, 8.5f}},
        {"ring",
         Figure::Ring({8, 8}, 6, 2, fill).WithOutline(edge, 1),
         {13, 8},
         {11.5f, 8.5f},
         {15.5f, 15.5f}},
        {"rounded rect",
         Figure::RoundedRect({2, 2, 8, 6}, 2, fill).WithOutline(edge, 1),
         {6, 5},
         {10.5f, 5.5f},
         {12.5f, 5.5f}},
        {"triangle",
         Figure::Triangle({2, 14}, {14, 14}, {8, 2}, fill).WithOutline(edge, 1),
         {8, 11},
         {8.5f, 14.5f},
         {1.5f, 2.5f}},
        {"line",
         Figure::Line({2, 8}, {14, 8}, 2, fill).WithOutline(edge, 1),
         {8, 8},
         {8.5f, 9.5f},
         {8.5f, 12.5f}},
    };
    for (const Case& c : cases) {
        PixelImage img(16, 16);
        PixelArt::DrawShape(img, c.shape);
        // The cast cuts off the fraction, so 12.5 reads pixel 12, whose centre is at 12.5.
        const auto at = [&](Vec2 p) { return img.At(static_cast<int>(p.x), static_cast<int>(p.y)); };
        EXPECT_EQ(at(c.inside), fill) << c.name;
        EXPECT_EQ(at(c.outline), edge) << c.name;
        EXPECT_FLOAT_EQ(at(c.outside).a, 0.0f) << c.name;
    }
}

TEST(PixelArt, GlowFadesFromCentreToRim) {
    PixelImage img(32, 32);
    PixelArt::DrawShape(img, Figure::Glow({16, 16}, 16, Color::White()));
    // The samples lie about 0, 6 and 12 px from the centre, inside the radius of 16; the corner,
    // about 22 px away, must be empty.
    EXPECT_GT(img.At(16, 16).a, 0.95f);
    EXPECT_GT(img.At(16, 16).a, img.At(22, 16).a);
    EXPECT_GT(img.At(22, 16).a, img.At(28, 16).a);
    EXPECT_FLOAT_EQ(img.At(0, 0).a, 0.0f);
}

TEST(PixelArt, ShadingLightsTopLeftAndDarkensBottomRight) {
    PixelImage img(32, 32);
    const Color fill(0.5f, 0.5f, 0.5f, 1);
    PixelArt::DrawShape(img, Figure::Circle({16, 16}, 14, fill).WithShading(0.6f));
    EXPECT_GT(img.At(10, 10).r, fill.r);
    EXPECT_LT(img.At(24, 24).r, fill.r);
    // Shading leaves the middle at the plain fill colour and shifts the two sides in opposite
    // directions.
    EXPECT_FLOAT_EQ(img.At(16, 16).r, fill.r);
}

TEST(PixelArt, LaterShapesCompositeOver) {
    LookDef def;
    def.name = "stack";
    def.width = def.height = 8;
    def.shapes = {Figure::RoundedRect({0, 0, 8, 8}, 0, Color(1, 0, 0, 1)),
                  Figure::RoundedRect({0, 0, 8, 8}, 0, Color(0, 0, 1, 0.5f))};
    const PixelImage img = PixelArt::Rasterize(def);
    // Half transparent blue over opaque red: red keeps 1 * (1 - 0.5) = 0.5, blue adds 1 * 0.5, and
    // alpha is 0.5 + 1 * 0.5 = 1.
    EXPECT_FLOAT_EQ(img.At(3, 3).r, 0.5f);
    EXPECT_FLOAT_EQ(img.At(3, 3).b, 0.5f);
    EXPECT_FLOAT_EQ(img.At(3, 3).a, 1.0f);
}

} // namespace
} // namespace engine
