/*
 * Feeds SDL keyboard, mouse, wheel and touch events to Input and checks the state it derives from
 * them. Held state lasts until a release event, while edges and the wheel sum belong to one frame,
 * marked off by BeginFrame and EndFrame. Mouse and touch share a single pointer, which stays with
 * the first finger while that finger is down.
 */
#include "Events.h"

#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

using engine::Input;
using engine::InputAxis;
using engine::PointerSource;
using namespace testev;

namespace {

// One table row: the keys held together and the axes they must give. The name becomes part of the
// test's name, so it must be unique and use only letters, digits and underscores.
struct AxisCase {
    std::string name;
    std::vector<SDL_Scancode> held;
    float horizontal;
    float vertical;
};

class InputAxisTable : public ::testing::TestWithParam<AxisCase> {};

TEST_P(InputAxisTable, HeldKeysGiveRawAxes) {
    const AxisCase& c = GetParam();
    Input input;
    input.BeginFrame();
    for (SDL_Scancode key : c.held)
        input.HandleEvent(Key(key, true));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
    EXPECT_EQ(input.GetAxisRaw(InputAxis::Horizontal), c.horizontal);
    EXPECT_EQ(input.GetAxisRaw(InputAxis::Vertical), c.vertical);
    // Values stay after the frame ends: they come from held state, not edges.
    input.EndFrame();
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
}

// Opposite keys cancel to 0, and two keys for one direction count once: LEFT with A gives -1, not
// -2. A diagonal gives 1 on both axes and is not scaled to unit length.
INSTANTIATE_TEST_SUITE_P(
    KeyCombos, InputAxisTable,
    ::testing::Values(AxisCase{"None", {}, 0, 0}, AxisCase{"Left", {SDL_SCANCODE_LEFT}, -1, 0},
                      AxisCase{"Right", {SDL_SCANCODE_RIGHT}, 1, 0}, AxisCase{"Up", {SDL_SCANCODE_UP}, 0, 1},
                      AxisCase{"Down", {SDL_SCANCODE_DOWN}, 0, -1},
                      AxisCase{"LeftRight", {SDL_SCANCODE_LEFT, SDL_SCANCODE_RIGHT}, 0, 0},
                      AxisCase{"UpDown", {SDL_SCANCODE_UP, SDL_SCANCODE_DOWN}, 0, 0},
                      AxisCase{"UpRightDiagonal", {SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT}, 1, 1},
                      AxisCase{"DownLeftDiagonal", {SDL_SCANCODE_DOWN, SDL_SCANCODE_LEFT}, -1, -1},
                      AxisCase{"A", {SDL_SCANCODE_A}, -1, 0}, AxisCase{"D", {SDL_SCANCODE_D}, 1, 0},
                      AxisCase{"W", {SDL_SCANCODE_W}, 0, 1}, AxisCase{"S", {SDL_SCANCODE_S}, 0, -1},
                      AxisCase{"AD", {SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0},
                      AxisCase{"WD", {SDL_SCANCODE_W, SDL_SCANCODE_D}, 1, 1},
                      AxisCase{"ArrowLeftWithD", {SDL_SCANCODE_LEFT, SDL_SCANCODE_D}, 0, 0},
                      AxisCase{"ArrowAndWasdSameWay", {SDL_SCANCODE_LEFT, SDL_SCANCODE_A}, -1, 0},
                      AxisCase{"UnrelatedKey", {SDL_SCANCODE_Q, SDL_SCANCODE_SPACE}, 0, 0}),
    [](const ::testing::TestParamInfo<AxisCase>& info) { return info.param.name; });

TEST(InputAxis, ReleasingOneOfTwoOppositeKeysRestoresTheOther) {
    Input input;
    input.HandleEvent(Key(SDL_SCANCODE_LEFT, true));
    input.HandleEvent(Key(SDL_SCANCODE_D, true));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
    // LEFT was never released, so the axis goes from 0 back to -1 without a new press.
    input.HandleEvent(Key(SDL_SCANCODE_D, false));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
}

TEST(InputAxisDeath, UnknownAxisNameIsAProgrammerErrorAndReadsZero) {
    Input input;
    input.HandleEvent(Key(SDL_SCANCODE_RIGHT, true));
    // Where NDEBUG is not set, the statement must die with this message. Where it is set, the
    // macro simply runs the statement, and the inner check that the axis reads 0 is what counts.
    EXPECT_DEBUG_DEATH(EXPECT_EQ(input.GetAxisRaw("Sideways"), 0.0f), "unknown input axis");
}

TEST(InputKeys, PressAndReleaseEdgesLastOneFrame) {
    Input input;
    input.BeginFrame();
    input.HandleEvent(Key(SDL_SCANCODE_SPACE, true));
    EXPECT_TRUE(input.KeyPressed(engine::Key::Space));
    EXPECT_TRUE(input.KeyHeld(engine::Key::Space));
    EXPECT_FALSE(input.KeyReleased(engine::Key::Space));
    input.EndFrame();

    input.BeginFrame();
    // SDL sends repeats as further key-down events, so the repeat flag has to be looked at to keep
    // a held key from pressing again.
    input.HandleEvent(Key(SDL_SCANCODE_SPACE, true, /*repeat*/ true));
    EXPECT_FALSE(input.KeyPressed(engine::Key::Space)) << "key repeat is not a new press";
    EXPECT_TRUE(input.KeyHeld(engine::Key::Space));
    input.EndFrame();

    input.BeginFrame();
    input.HandleEvent(Key(SDL_SCANCODE_SPACE, false));
    EXPECT_TRUE(input.KeyReleased(engine::Key::Space));
    EXPECT_FALSE(input.KeyHeld(engine::Key::Space));
    input.EndFrame();

    input.BeginFrame();
    EXPECT_FALSE(input.KeyReleased(engine::Key::Space));
    EXPECT_FALSE(input.KeyPressed(engine::Key::Space));
    input.EndFrame();
}

TEST(InputKeys, TapInsideOneFrameShowsBothEdges) {
    Input input;
    input.BeginFrame();
    input.HandleEvent(Key(SDL_SCANCODE_ESCAPE, true));
    // The release must leave the press edge in place, or a tap shorter than a frame would go
    // unseen.
    input.HandleEvent(Key(SDL_SCANCODE_ESCAPE, false));
    EXPECT_TRUE(input.KeyPressed(engine::Key::Escape));
    EXPECT_TRUE(input.KeyReleased(engine::Key::Escape));
    EXPECT_FALSE(input.KeyHeld(engine::Key::Escape));
    EXPECT_TRUE(input.CancelPressed());
}

TEST(InputKeys, BeginFrameAloneAlsoClearsLastFramesEdges) {
    Input input;
    input.BeginFrame();
    input.HandleEvent(Key(SDL_SCANCODE_RETURN, true));
    EXPECT_TRUE(input.SubmitPressed());
    // With no EndFrame before it, this call has to drop the edge itself; Enter stays held because
    // no release was sent.
    input.BeginFrame();
    EXPECT_FALSE(input.SubmitPressed());
    EXPECT_TRUE(input.KeyHeld(engine::Key::Enter));
}

TEST(InputKeys, EventsBetweenFramesCountForTheNextFrame) {
    Input input;
    input.BeginFrame();
    input.EndFrame();
    input.HandleEvent(Key(SDL_SCANCODE_KP_ENTER, true));
    // EndFrame has already cleared the old edges, so this call must not clear again, or a key
    // pressed between the two calls would be lost.
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressed(engine::Key::KeypadEnter));
    EXPECT_TRUE(input.SubmitPressed());
}

TEST(InputMouse, PositionButtonsAndWheel) {
    Input input;
    input.BeginFrame();
    input.HandleEvent(MouseMove(40, 30));
    // A button event carries its own position, which replaces the 40, 30 of the move before it.
    input.HandleEvent(MouseButton(SDL_BUTTON_RIGHT, true, 41, 32));
    input.HandleEvent(Wheel(1.0f));
    input.HandleEvent(Wheel(0.5f));
    EXPECT_EQ(input.MousePosition().x, 41.0f);
    EXPECT_EQ(input.MousePosition().y, 32.0f);
    EXPECT_TRUE(input.MouseButtonPressed(engine::MouseButton::Right));
    EXPECT_TRUE(input.MouseButtonHeld(engine::MouseButton::Right));
    EXPECT_FALSE(input.MouseButtonHeld(engine::MouseButton::Left));
    // Wheel events add up within a frame: 1.0 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(input.MouseWheelY(), 1.5f);
    EXPECT_FALSE(input.Pointer().down) << "only the left button drives the pointer";
    input.EndFrame();

    input.BeginFrame();
    EXPECT_EQ(input.MouseWheelY(), 0.0f);
    EXPECT_FALSE(input.MouseButtonPressed(engine::MouseButton::Right));
    // A flipped wheel reports the opposite sign, so 2.0 is negated to keep the scroll direction
    // the same under both settings.
    input.HandleEvent(Wheel(2.0f, /*flipped*/ true));
    input.HandleEvent(MouseButton(SDL_BUTTON_RIGHT, false, 41, 32));
    EXPECT_FLOAT_EQ(input.MouseWheelY(), -2.0f);
    EXPECT_TRUE(input.MouseButtonReleased(engine::MouseButton::Right));
    EXPECT_FALSE(input.MouseButtonHeld(engine::MouseButton::Right));
}

TEST(InputPointer, LeftButtonDrivesThePointer) {
    Input input;
    input.BeginFrame();
    input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, true, 10, 20));
    EXPECT_TRUE(input.Pointer().pressed);
    EXPECT_TRUE(input.Pointer().down);
    EXPECT_EQ(input.Pointer().source, PointerSource::Mouse);
    input.EndFrame();

    input.BeginFrame();
    input.HandleEvent(MouseMove(50, 60));
    EXPECT_FALSE(input.Pointer().pressed);
    EXPECT_EQ(input.Pointer().position.x, 50.0f);
    EXPECT_EQ(input.Pointer().position.y, 60.0f);
    // The release moves the pointer too, so x ends at 55 and not at the 50 of the last move.
    input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, false, 55, 65));
    EXPECT_TRUE(input.Pointer().released);
    EXPECT_FALSE(input.Pointer().down);
    EXPECT_EQ(input.Pointer().position.x, 55.0f);
    input.EndFrame();
    // The edge is gone as soon as EndFrame returns, so it has to be read before that.
    EXPECT_FALSE(input.Pointer().released);
}

TEST(InputPointer, FingerIsConvertedToWindowPixels) {
    Input input;
    // SDL gives finger positions as fractions of the window, so the size must be known first: 0.25
    // * 800 = 200 and 0.5 * 600 = 300.
    input.SetWindowSize(800, 600);
    input.BeginFrame();
    input.HandleEvent(Finger(SDL_FINGERDOWN, 5, 0.25f, 0.5f));
    EXPECT_TRUE(input.Pointer().pressed);
    EXPECT_EQ(input.Pointer().source, PointerSource::Touch);
    EXPECT_FLOAT_EQ(input.Pointer().position.x, 200.0f);
    EXPECT_FLOAT_EQ(input.Pointer().position.y, 300.0f);
    ASSERT_EQ(input.Touches().size(), 1u);
    input.EndFrame();

    input.BeginFrame();
    // Later finger events use the new size: 0.5 * 400 = 200 and 0.5 * 300 = 150.
    input.HandleEvent(Resized(400, 300));
    input.HandleEvent(Finger(SDL_FINGERMOTION, 5, 0.5f, 0.5f));
    EXPECT_FLOAT_EQ(input.Pointer().position.x, 200.0f);
    EXPECT_FLOAT_EQ(input.Pointer().position.y, 150.0f);
    // The lift event's own position is the last one used, 1.0 * 300 = 300, and the finger leaves
    // Touches() at once.
    input.HandleEvent(Finger(SDL_FINGERUP, 5, 0.5f, 1.0f));
    EXPECT_TRUE(input.Pointer().released);
    EXPECT_FLOAT_EQ(input.Pointer().position.y, 300.0f);
    EXPECT_TRUE(input.Touches().empty());
}

TEST(InputPointer, SecondFingerAndMouseDoNotStealTheFirstFinger) {
    Input input;
    input.SetWindowSize(100, 100);
    // This finger comes down first and holds the pointer at 0.1 * 100 = 10. The second one is
    // listed in Touches(), but neither it nor the mouse moves the pointer.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 1, 0.1f, 0.1f));
    input.HandleEvent(Finger(SDL_FINGERDOWN, 2, 0.9f, 0.9f));
    input.HandleEvent(Finger(SDL_FINGERMOTION, 2, 0.8f, 0.8f));
    input.HandleEvent(MouseMove(70, 70));
    EXPECT_FLOAT_EQ(input.Pointer().position.x, 10.0f);
    EXPECT_EQ(input.Touches().size(), 2u);

    input.HandleEvent(Finger(SDL_FINGERUP, 2, 0.8f, 0.8f));
    EXPECT_TRUE(input.Pointer().down) << "lifting the second finger leaves the pointer held";
    input.HandleEvent(Finger(SDL_FINGERUP, 1, 0.2f, 0.1f));
    EXPECT_FALSE(input.Pointer().down);
    EXPECT_FLOAT_EQ(input.Pointer().position.x, 20.0f);
}

TEST(InputPointer, SyntheticEventsAreNotCountedTwice) {
    Input input;
    input.SetWindowSize(100, 100);
    input.BeginFrame();
    // SDL mirrors a touch as mouse events and the mouse as touches; only the originals count.
    input.HandleEvent(MouseButton(SDL_BUTTON_LEFT, true, 30, 30, SDL_TOUCH_MOUSEID));
    // The special ids are what mark an event as mirrored; without checking them, one touch or
    // click would be handled as two.
    input.HandleEvent(Finger(SDL_FINGERDOWN, 9, 0.3f, 0.3f, SDL_MOUSE_TOUCHID));
    EXPECT_FALSE(input.Pointer().pressed);
    EXPECT_FALSE(input.MouseButtonHeld(engine::MouseButton::Left));
    EXPECT_TRUE(input.Touches().empty());
}

} // namespace

TEST(InputVirtualAxesTest, BuiltInPlayerStickAddsToDevicesAndStaysRaw) {
    engine::Input input;
    // Values outside the range are cut to it: 5 reads as 1 and -2 as -1. Setting 0, 0 lets the
    // stick go, and no frame call is needed for either to show.
    input.SetVirtualAxes(5, -2);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 1.0f);
    EXPECT_EQ(input.GetAxisRaw("Vertical"), -1.0f);
    input.SetVirtualAxes(0, 0);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}
