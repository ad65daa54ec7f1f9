/*
 * Feeds made-up SDL controller events to Input and checks the axes, buttons and submit or cancel
 * signals that result. Pads are counted from their button and axis events, so most tests need no
 * device and no SDL_Init. Button state is kept for each pad and merged, while press and release
 * edges belong to a frame, which BeginFrame and EndFrame mark off.
 */
#include "Events.h"

#include "engine/input/Input.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>

using engine::Input;
using namespace testev;

namespace {

constexpr SDL_JoystickID kPad = 7;
constexpr SDL_JoystickID kOtherPad = 8;

struct StickCase {
    const char* name;
    Sint16 x, y;
    float horizontal, vertical;
};

class GamepadStickTable : public ::testing::TestWithParam<StickCase> {};

TEST_P(GamepadStickTable, LeftStickGivesSignOutsideDeadZone) {
    const StickCase& c = GetParam();
    Input input;
    input.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, c.x));
    input.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTY, c.y));
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), c.horizontal);
    // SDL's stick y grows downwards while Vertical grows upwards, so the sign flips: y of -20000
    // reads as 1.
    EXPECT_EQ(input.GetAxisRaw("Vertical"), c.vertical);
}

// The dead zone ends somewhere between 9000, which reads 0, and 10200, which reads 1; beyond it
// the size of the push does not matter. -32768 is the edge case, as its negation does not fit in a
// Sint16.
INSTANTIATE_TEST_SUITE_P(
    Sticks, GamepadStickTable,
    ::testing::Values(StickCase{"Centre", 0, 0, 0, 0}, StickCase{"InsideDeadZone", 9000, -9000, 0, 0},
                      StickCase{"JustOutside", 10200, 0, 1, 0}, StickCase{"HalfLeft", -16000, 0, -1, 0},
                      StickCase{"FullLeft", -32768, 0, -1, 0}, StickCase{"PushedUp", 0, -20000, 0, 1},
                      StickCase{"PushedDown", 0, 32767, 0, -1},
                      StickCase{"DiagonalUpRight", 24000, -24000, 1, 1}),
    [](const ::testing::TestParamInfo<StickCase>& info) { return info.param.name; });

TEST(Gamepad, DpadWorksWhenStickIsCentredAndCombinesWithKeys) {
    Input input;
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_UP, true));
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), -1.0f);
    // The keyboard pushing the same way does not exceed 1; the opposite way cancels.
    input.HandleEvent(Key(SDL_SCANCODE_W, true));
    input.HandleEvent(Key(SDL_SCANCODE_RIGHT, true));
    EXPECT_EQ(input.GetAxisRaw("Vertical"), 1.0f);
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);
}

TEST(Gamepad, ButtonsHaveEdgesAndMapToSubmitAndCancel) {
    Input input;
    input.BeginFrame();
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
    EXPECT_TRUE(input.GamepadButtonPressed(engine::PadButton::A));
    EXPECT_TRUE(input.SubmitPressed());
    EXPECT_FALSE(input.CancelPressed());
    input.EndFrame();

    input.BeginFrame();
    EXPECT_FALSE(input.SubmitPressed());
    // The press edge went with the last frame, but held state stays until a release arrives.
    EXPECT_TRUE(input.GamepadButtonHeld(engine::PadButton::A));
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_B, true));
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_TRUE(input.CancelPressed());
    EXPECT_TRUE(input.GamepadButtonReleased(engine::PadButton::A));
    input.EndFrame();

    input.BeginFrame();
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_START, true));
    EXPECT_TRUE(input.SubmitPressed());
}

TEST(Gamepad, RemovingAPadReleasesWhatOnlyItHeld) {
    Input input;
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_B, true));
    input.HandleEvent(PadAxis(kPad, SDL_CONTROLLER_AXIS_LEFTX, 30000));
    input.HandleEvent(PadButton(kOtherPad, SDL_CONTROLLER_BUTTON_B, true));
    ASSERT_EQ(input.Gamepads().Count(), 2);
    // Closes the frame of the presses, so the release edge seen below comes from the removal.
    input.EndFrame();

    input.BeginFrame();
    input.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEREMOVED, kPad));
    EXPECT_EQ(input.Gamepads().Count(), 1);
    EXPECT_FALSE(input.GamepadButtonHeld(engine::PadButton::A));
    EXPECT_TRUE(input.GamepadButtonReleased(engine::PadButton::A));
    EXPECT_TRUE(input.GamepadButtonHeld(engine::PadButton::B)) << "still held on the other pad";
    EXPECT_FALSE(input.GamepadButtonReleased(engine::PadButton::B));
    // The stick was last reported at 30000, and no centring event will come from a removed pad.
    EXPECT_EQ(input.GetAxisRaw("Horizontal"), 0.0f);

    // Removing an unknown pad is harmless.
    input.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEREMOVED, 1234));
    EXPECT_EQ(input.Gamepads().Count(), 1);
}

TEST(Gamepad, ReleaseOnOnePadKeepsButtonHeldByAnother) {
    Input input;
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, true));
    input.HandleEvent(PadButton(kOtherPad, SDL_CONTROLLER_BUTTON_A, true));
    input.HandleEvent(PadButton(kPad, SDL_CONTROLLER_BUTTON_A, false));
    EXPECT_TRUE(input.GamepadButtonHeld(engine::PadButton::A));
    // The merged button has not gone up while the other pad holds it, so there is no release edge.
    EXPECT_FALSE(input.GamepadButtonReleased(engine::PadButton::A));
}

TEST(Gamepad, AddedEventForAMissingDeviceIsIgnoredSafely) {
    // Set before SDL_Init so that SDL can read it while starting up; the final 0 keeps a value
    // that is already set.
    setenv("SDL_JOYSTICK_DISABLE_UDEV", "1", 0);
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
    {
        // The inner scope destroys input before SDL_Quit runs.
        Input input;
        // In an added event SDL passes a device index, not an instance id. Valid indices end at
        // SDL_NumJoysticks() - 1, so this one names no device.
        input.HandleEvent(PadDevice(SDL_CONTROLLERDEVICEADDED, SDL_NumJoysticks() + 3));
        EXPECT_EQ(input.Gamepads().Count(), 0);
    }
    SDL_Quit();
}

} // namespace
