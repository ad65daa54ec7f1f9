/*
 * Drives an on-screen stick with hand-made pointer states, and once with finger events through
 * Input, and checks its visibility, base, knob and axis values. A press inside the region starts
 * the stick, later drags are measured from its base, and a release or Reset() ends it. The updates
 * in a test therefore form a sequence: a drag means nothing unless a press came before it.
 */
#include "Events.h"

#include "engine/input/FloatingJoystick.h"
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::FloatingJoystick;
using engine::FloatingJoystickDef;
using engine::PointerState;
using engine::ScreenPoint;

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 600;
constexpr ScreenPoint kStart{200.0f, 400.0f};

// A press sets down and pressed together, Drag keeps down alone and Lift sets released alone; this
// is how the stick tells a new touch from a continued one.
PointerState Press(ScreenPoint at) {
    return {at, true, true, false};
}
PointerState Drag(ScreenPoint at) {
    return {at, true, false, false};
}
PointerState Lift(ScreenPoint at) {
    return {at, false, false, true};
}

// The region is given in fractions of the window: at 1000 by 600 it covers x 0 to 500 and y 240 to
// 600, so kStart lies inside. The radius is in pixels and the dead zone is a fraction of it, here
// 10 px.
FloatingJoystickDef LowerLeft() {
    FloatingJoystickDef def;
    def.regionX = 0.0f;
    def.regionY = 0.4f;
    def.regionWidth = 0.5f;
    def.regionHeight = 0.6f;
    def.radius = 100.0f;
    def.deadZone = 0.1f;
    return def;
}

struct DragCase {
    const char* name;
    float dx, dy; // pointer offset from the press, window pixels (y down)
    float horizontal, vertical;
};

class JoystickDragTable : public ::testing::TestWithParam<DragCase> {};

TEST_P(JoystickDragTable, ValuesAreOffsetOverRadiusClampedToLengthOne) {
    const DragCase& c = GetParam();
    FloatingJoystick stick(LowerLeft());
    stick.Update(Press(kStart), kWidth, kHeight);
    stick.Update(Drag({kStart.x + c.dx, kStart.y + c.dy}), kWidth, kHeight);
    EXPECT_TRUE(stick.Visible());
    EXPECT_NEAR(stick.Horizontal(), c.horizontal, 1e-5f);
    EXPECT_NEAR(stick.Vertical(), c.vertical, 1e-5f);
    const float length = std::hypot(stick.Horizontal(), stick.Vertical());
    EXPECT_LE(length, 1.0f + 1e-6f);
    // The knob never leaves the ring.
    const ScreenPoint base = stick.BaseCentre();
    const ScreenPoint knob = stick.KnobPosition();
    EXPECT_LE(std::hypot(knob.x - base.x, knob.y - base.y), stick.Radius() + 1e-3f);
}

// Values are the offset over the radius with y turned upward: dy -60 gives 0.6, and dx 50 gives
// 0.5, not rescaled for the dead zone. The 300 px diagonal is about 424 px long, so it is cut to
// length 1, or 0.7071 on each axis. The offset (6,-6) is about 8.5 px long and stays inside the
// dead zone.
INSTANTIATE_TEST_SUITE_P(
    Drags, JoystickDragTable,
    ::testing::Values(DragCase{"Right", 100, 0, 1, 0}, DragCase{"HalfRight", 50, 0, 0.5f, 0},
                      DragCase{"FarRightClamped", 900, 0, 1, 0}, DragCase{"UpIsPositive", 0, -60, 0, 0.6f},
                      DragCase{"DownIsNegative", 0, 100, 0, -1}, DragCase{"FarLeft", -150, 0, -1, 0},
                      DragCase{"FarDiagonal", 300, -300, 0.70710678f, 0.70710678f},
                      DragCase{"InsideDeadZone", 6, -6, 0, 0}),
    [](const ::testing::TestParamInfo<DragCase>& info) { return info.param.name; });

TEST(FloatingJoystick, AppearsAtThePressAndHidesWithZeroOnRelease) {
    FloatingJoystick stick(LowerLeft());
    EXPECT_FALSE(stick.Visible());
    stick.Update(Press(kStart), kWidth, kHeight);
    EXPECT_TRUE(stick.Visible());
    EXPECT_EQ(stick.BaseCentre().x, kStart.x);
    EXPECT_EQ(stick.BaseCentre().y, kStart.y);
    EXPECT_EQ(stick.Horizontal(), 0.0f);

    stick.Update(Drag({kStart.x + 80, kStart.y}), kWidth, kHeight);
    EXPECT_GT(stick.Horizontal(), 0.0f);
    // The lift still carries a position 80 px from the base, so the zeros below show that a
    // release clears the values instead of measuring once more.
    stick.Update(Lift({kStart.x + 80, kStart.y}), kWidth, kHeight);
    EXPECT_FALSE(stick.Visible());
    EXPECT_EQ(stick.Horizontal(), 0.0f);
    EXPECT_EQ(stick.Vertical(), 0.0f);

    // A drag without a new press does nothing.
    stick.Update(Drag({kStart.x + 80, kStart.y}), kWidth, kHeight);
    EXPECT_FALSE(stick.Visible());
    EXPECT_EQ(stick.Horizontal(), 0.0f);
}

TEST(FloatingJoystick, PressOutsideTheRegionIsIgnoredEvenWhenDraggedIn) {
    FloatingJoystick stick(LowerLeft());
    const ScreenPoint upperRight{800.0f, 100.0f};
    stick.Update(Press(upperRight), kWidth, kHeight);
    EXPECT_FALSE(stick.Visible());
    // The pointer is now inside the region, but only the update with the press edge can start the
    // stick.
    stick.Update(Drag(kStart), kWidth, kHeight);
    EXPECT_FALSE(stick.Visible());
    EXPECT_EQ(stick.Horizontal(), 0.0f);
}

TEST(FloatingJoystick, ResetWhileHeldStaysHiddenUntilTheNextPress) {
    FloatingJoystick stick(LowerLeft());
    stick.Update(Press(kStart), kWidth, kHeight);
    stick.Update(Drag({kStart.x, kStart.y - 100}), kWidth, kHeight);
    EXPECT_EQ(stick.Vertical(), 1.0f);
    stick.Reset();
    // The pointer is still down but brings no new press edge, so nothing restarts the stick.
    stick.Update(Drag({kStart.x, kStart.y - 100}), kWidth, kHeight);
    EXPECT_FALSE(stick.Visible());
    EXPECT_EQ(stick.Vertical(), 0.0f);
}

TEST(FloatingJoystick, BaseFollowsADragPastTheRadiusWhenAsked) {
    FloatingJoystickDef def = LowerLeft();
    def.baseFollows = true;
    FloatingJoystick stick(def);
    stick.Update(Press(kStart), kWidth, kHeight);
    stick.Update(Drag({kStart.x + 250, kStart.y}), kWidth, kHeight);
    // 250 px is 150 beyond the radius, so the base moves by 150 and the knob stays under the
    // pointer.
    EXPECT_FLOAT_EQ(stick.BaseCentre().x, kStart.x + 150);
    EXPECT_FLOAT_EQ(stick.KnobPosition().x, kStart.x + 250);
    // Coming back a little now moves left at once instead of staying pinned at the old base.
    stick.Update(Drag({kStart.x + 100, kStart.y}), kWidth, kHeight);
    // The base is now at x 350 and the pointer at 300, an offset of -50; a base left at 200 would
    // read +1.
    EXPECT_LT(stick.Horizontal(), 0.0f);
}

TEST(FloatingJoystick, DrivenByTouchThroughInput) {
    engine::Input input;
    input.SetWindowSize(kWidth, kHeight);
    FloatingJoystick stick(LowerLeft());

    input.BeginFrame();
    // 0.2 of 1000 and 0.8 of 600 give (200,480), which lies inside the region.
    input.HandleEvent(testev::Finger(SDL_FINGERDOWN, 3, 0.2f, 0.8f));
    // The stick needs this frame's press edge, so it is updated after the event and before
    // EndFrame().
    stick.Update(input);
    input.EndFrame();
    ASSERT_TRUE(stick.Visible());

    input.BeginFrame();
    input.HandleEvent(testev::Finger(SDL_FINGERMOTION, 3, 0.3f, 0.8f)); // +100 px right
    stick.Update(input);
    input.EndFrame();
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-4f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f);

    input.BeginFrame();
    input.HandleEvent(testev::Finger(SDL_FINGERUP, 3, 0.3f, 0.8f));
    stick.Update(input);
    input.EndFrame();
    EXPECT_FALSE(stick.Visible());
    EXPECT_EQ(stick.Horizontal(), 0.0f);
}

} // namespace
