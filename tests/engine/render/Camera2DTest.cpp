/*
 * Pins down the mapping between world units and screen pixels: the scale, the visible rectangle,
 * the y flip and the way back. Each test builds its own camera from plain numbers, so no window or
 * renderer is needed and the tests can run in any order.
 */
#include "engine/render/Camera2D.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

Camera2D MakeCamera(Vec2 pos, float size, int w, int h) {
    Camera2D cam;
    cam.position = pos;
    cam.orthographicSize = size;
    cam.viewportWidth = w;
    cam.viewportHeight = h;
    return cam;
}

TEST(Camera2D, SizeIsHalfTheViewHeight) {
    const Camera2D cam = MakeCamera({3, -2}, 10, 1280, 720);
    // 720 px show 2 * 10 = 20 units, so one unit is 720 / 20 = 36 px.
    EXPECT_FLOAT_EQ(cam.PixelsPerUnit(), 36.0f);
    const RectF view = cam.VisibleWorldRect();
    EXPECT_FLOAT_EQ(view.h, 20.0f);
    EXPECT_FLOAT_EQ(view.w, 20.0f * 1280 / 720);
    // The rect starts at its lower edge in world space: -2 - 10 = -12.
    EXPECT_FLOAT_EQ(view.y, -12.0f);
}

TEST(Camera2D, WorldYUpMapsToScreenYDown) {
    const Camera2D cam = MakeCamera({3, -2}, 10, 1280, 720);
    const Vec2 centre = cam.WorldToScreen({3, -2});
    EXPECT_FLOAT_EQ(centre.x, 640.0f);
    EXPECT_FLOAT_EQ(centre.y, 360.0f);
    // -2 + 10 = 8 is the top of the view, which has to land on pixel row 0.
    const Vec2 topEdge = cam.WorldToScreen({3, 8});
    EXPECT_NEAR(topEdge.y, 0.0f, 1e-4f);
    const Vec2 rightOfCentre = cam.WorldToScreen({4, -2});
    EXPECT_FLOAT_EQ(rightOfCentre.x, 640.0f + 36.0f);
}

TEST(Camera2D, ConversionsRoundTrip) {
    struct Case {
        Vec2 pos;
        float size;
        int w, h;
    };
    const Case cases[] = {
        {{0, 0}, 5, 800, 600}, {{-123.5f, 77.25f}, 12, 1920, 1080}, {{1e3f, -1e3f}, 0.5f, 333, 999}};
    const Vec2 points[] = {{0, 0}, {1.5f, -2.25f}, {-40, 17}, {1000.125f, -999.5f}};
    for (const Case& c : cases) {
        const Camera2D cam = MakeCamera(c.pos, c.size, c.w, c.h);
        for (Vec2 p : points) {
            const Vec2 back = cam.ScreenToWorld(cam.WorldToScreen(p));
            // Float error grows with the coordinate, so the tolerance does too: about 0.001 near 0
            // and about 1 near 1000.
            EXPECT_NEAR(back.x, p.x, 1e-3f * (1 + std::abs(p.x)));
            EXPECT_NEAR(back.y, p.y, 1e-3f * (1 + std::abs(p.y)));
        }
        // Pixel (0, 0) is the top left corner, so its world y is the rect's y plus its height.
        const Vec2 corner = cam.ScreenToWorld({0, 0});
        const RectF view = cam.VisibleWorldRect();
        EXPECT_NEAR(corner.x, view.x, 1e-3f);
        EXPECT_NEAR(corner.y, view.y + view.h, 1e-3f);
    }
}

TEST(Camera2D, MatrixAgreesWithPointConversion) {
    const Camera2D cam = MakeCamera({5, 5}, 7, 640, 480);
    const Affine2D m = cam.WorldToScreenMatrix();
    const Vec2 p{-3, 11};
    EXPECT_FLOAT_EQ(m.Apply(p).x, cam.WorldToScreen(p).x);
    EXPECT_FLOAT_EQ(m.Apply(p).y, cam.WorldToScreen(p).y);
    EXPECT_LT(m.Determinant(), 0.0f) << "y flips between world and screen";
}

} // namespace
} // namespace engine
