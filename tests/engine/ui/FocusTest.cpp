/*
 * Feeds keyboard, pad and pointer events to the UI and checks which widget holds the focus and
 * which buttons were clicked. The tests start from a 2 x 2 grid of buttons on one canvas, and some
 * add further buttons or a canvas on top. Events go in through Frame, Key and Click, and the
 * results are read from ui.Focused() and from the counters handed to MakeButton. A key or pad
 * control stays down across frames until its release is sent, which is how the tests tell one
 * press from a held one.
 */
#include "UiTestSupport.h"

namespace uitest {
namespace {

class FocusTest : public UiTest {
  protected:
    Canvas* canvas = nullptr;
    int clicks[4] = {};
    UiButton* grid[4] = {}; // 0 1 / 2 3
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
        const char* names[] = {"TL", "TR", "BL", "BR"};
        // i % 2 is the column and i / 2 the row, so button 3 sits at x 400, y 300.
        for (int i = 0; i < 4; ++i)
            grid[i] =
                MakeButton(canvas, names[i], 100 + (i % 2) * 300, 100 + (i / 2) * 200, 200, 80, &clicks[i]);
    }
};

TEST_F(FocusTest, ArrowsWalkTheGridAndEnterPressesTheFocusedButton) {
    EXPECT_EQ(ui.Focused(), nullptr);
    // With nothing focused the direction itself is not applied: Right lands on the top-left button
    // and does not go on to the one beside it.
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(ui.Focused(), grid[0]) << "the first press focuses the top-left widget";
    struct Step {
        SDL_Scancode key;
        int expect;
    };
    // The walk goes round the grid. The second Right and the last Up expect no change, since focus
    // stops at the edge and does not wrap.
    const Step steps[] = {{SDL_SCANCODE_RIGHT, 1}, {SDL_SCANCODE_RIGHT, 1}, {SDL_SCANCODE_DOWN, 3},
                          {SDL_SCANCODE_LEFT, 2},  {SDL_SCANCODE_UP, 0},    {SDL_SCANCODE_UP, 0}};
    for (const Step& s : steps) {
        Key(s.key);
        EXPECT_EQ(ui.Focused(), grid[s.expect]) << SDL_GetScancodeName(s.key);
    }
    EXPECT_TRUE(grid[0]->HasFocus());
    EXPECT_EQ(grid[0]->State(), SelectionState::Highlighted);
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks[0], 1);
    EXPECT_EQ(clicks[1] + clicks[2] + clicks[3], 0);
}

TEST_F(FocusTest, AHeldKeyMovesFocusOnceNotEveryFrame) {
    int far = 0;
    MakeButton(canvas, "Far", 700, 100, 200, 80, &far); // a third column: repeats would reach it
    Key(SDL_SCANCODE_DOWN);                             // focus TL
    // Only the press is sent, so the empty frames that follow hold the key down. A step per frame
    // would carry focus past button 1 to Far.
    Frame({KeyEvent(SDL_SCANCODE_RIGHT, true)});
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(ui.Focused(), grid[1]);
    Frame({KeyEvent(SDL_SCANCODE_RIGHT, false)});
    Frame({KeyEvent(SDL_SCANCODE_RETURN, true)});
    for (int i = 0; i < 10; ++i)
        Frame();
    EXPECT_EQ(clicks[1], 1) << "a held Enter presses once";
}

TEST_F(FocusTest, NonInteractableAndInactiveWidgetsAreSkipped) {
    grid[1]->interactable = false;
    grid[3]->entity().Activate(false);
    Key(SDL_SCANCODE_RIGHT);
    Key(SDL_SCANCODE_RIGHT);
    // Focus stays put when the only neighbour in that direction cannot take it; it does not jump
    // to a diagonal one.
    EXPECT_EQ(ui.Focused(), grid[0]) << "nothing enabled to the right";
    Key(SDL_SCANCODE_DOWN);
    EXPECT_EQ(ui.Focused(), grid[2]);
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(ui.Focused(), grid[2]);
}

TEST_F(FocusTest, FocusStaysInTheTopMostCanvasWithSelectables) {
    Canvas* empty = MakeCanvas(50, "Hud"); // on top but nothing to select
    MakeChild(empty, "Banner", 0, 0, 1280, 80)->Add<UiImage>();
    Canvas* popup = MakeCanvas(10, "Popup");
    int ok = 0;
    UiButton* okButton = MakeButton(popup, "Ok", 500, 500, 200, 80, &ok);
    Key(SDL_SCANCODE_UP);
    EXPECT_EQ(ui.Focused(), okButton);
    Key(SDL_SCANCODE_UP);
    Key(SDL_SCANCODE_LEFT);
    EXPECT_EQ(ui.Focused(), okButton) << "the canvas below is out of reach";
    Key(SDL_SCANCODE_KP_ENTER);
    EXPECT_EQ(ok, 1);

    popup->entity().Activate(false);
    // No Frame runs after the canvas is hidden, so the focus has to be gone at once and not at the
    // next update.
    EXPECT_EQ(ui.Focused(), nullptr);
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks[0], 0) << "Enter with nothing focused presses nothing";
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(ui.Focused(), grid[0]);
}

TEST_F(FocusTest, SubmitIgnoresAFocusCoveredByANewerCanvas) {
    // The focus is set before the popup exists and is now covered by it. Enter must press neither
    // this button nor the popup's own, which was never focused.
    ui.SetFocus(grid[0]);
    Canvas* popup = MakeCanvas(10, "Popup");
    int ok = 0;
    MakeButton(popup, "Ok", 500, 500, 200, 80, &ok);
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks[0], 0);
    EXPECT_EQ(ok, 0);
}

TEST_F(FocusTest, PadDirectionsMoveOnEdgesAndAPresses) {
    int far = 0;
    UiButton* farButton = MakeButton(canvas, "Far", 700, 100, 200, 80, &far);
    Frame({PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true)});
    EXPECT_EQ(ui.Focused(), grid[0]);
    Frame();
    Frame();
    EXPECT_EQ(ui.Focused(), grid[0]) << "a held d-pad moves once";
    Frame({PadButton(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false)});
    Frame({PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, true)});
    EXPECT_EQ(ui.Focused(), grid[2]);
    Frame({PadButton(SDL_CONTROLLER_BUTTON_DPAD_DOWN, false)});
    // Negative Y is up on an SDL stick, and 30000 is close to its full travel of 32767.
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -30000)}); // stick up
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTY, 0)});
    EXPECT_EQ(ui.Focused(), grid[0]);
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)});
    for (int i = 0; i < 5; ++i)
        Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 31000)});
    EXPECT_EQ(ui.Focused(), grid[1]) << "a held stick moves once";
    // Returning to the centre ends the push; without it the next event would count as the same
    // one, as the changing 31000 values above do.
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 0)});
    Frame({PadAxis(SDL_CONTROLLER_AXIS_LEFTX, 30000)});
    EXPECT_EQ(ui.Focused(), farButton) << "back through the centre: the next step";
    Frame({PadButton(SDL_CONTROLLER_BUTTON_A, true)});
    EXPECT_EQ(far, 1);
}

TEST_F(FocusTest, APointerPressClearsKeyboardFocus) {
    Key(SDL_SCANCODE_RIGHT);
    ASSERT_NE(ui.Focused(), nullptr);
    // The grid ends at x 600 and y 380, so this click hits empty space.
    Click({1000, 650});
    EXPECT_EQ(ui.Focused(), nullptr);
    Key(SDL_SCANCODE_SPACE);
    EXPECT_EQ(clicks[0], 0) << "a click elsewhere must not leave a button armed for Space";
}

TEST_F(FocusTest, QuickTapsInsideOneFrameEachMoveAStep) {
    int more[2] = {};
    MakeButton(canvas, "C3", 700, 100, 200, 80, &more[0]);
    UiButton* last = MakeButton(canvas, "C4", 1000, 100, 200, 80, &more[1]);
    ui.SetFocus(last);
    // Three Left presses 10 ms apart all land in one 16 ms frame.
    std::vector<SDL_Event> taps;
    for (int i = 0; i < 3; ++i) {
        // Each press has its own release. By the end of the frame no key is down, so the steps can
        // only come from handling the events one by one: C4 to C3, then button 1, then button 0.
        taps.push_back(KeyEvent(SDL_SCANCODE_LEFT, true));
        taps.push_back(KeyEvent(SDL_SCANCODE_LEFT, false));
    }
    Frame(taps);
    EXPECT_EQ(ui.Focused(), grid[0]) << "three presses, three steps";
}

TEST_F(FocusTest, WasdWalksLikeTheArrows) {
    ui.SetFocus(grid[0]);
    const std::pair<SDL_Scancode, int> steps[] = {
        {SDL_SCANCODE_D, 1}, {SDL_SCANCODE_S, 3}, {SDL_SCANCODE_A, 2}, {SDL_SCANCODE_W, 0}};
    for (auto [key, expect] : steps) {
        Key(key);
        EXPECT_EQ(ui.Focused(), grid[expect]) << SDL_GetScancodeName(key);
    }
}

TEST_F(FocusTest, DirectionsNeverReachACanvasThatSteersInstead) {
    canvas->directionalFocus = false; // a run's HUD: the keys move the hero
    for (SDL_Scancode key : {SDL_SCANCODE_RIGHT, SDL_SCANCODE_DOWN, SDL_SCANCODE_D, SDL_SCANCODE_W}) {
        Key(key);
        EXPECT_EQ(ui.Focused(), nullptr) << SDL_GetScancodeName(key);
    }
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks[0] + clicks[1] + clicks[2] + clicks[3], 0);
    Click({200, 140});
    EXPECT_EQ(clicks[0], 1) << "the pointer still reaches it";
    // SetFocus still works with directionalFocus off, and so does Enter on the widget it chose;
    // only moving by direction is blocked.
    ui.SetFocus(grid[3]); // a pad that asked for the HUD on purpose
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(clicks[3], 1);
}

TEST_F(FocusTest, AMenuThatOpensFocusedOffersItsFirstWidgetEveryTime) {
    Canvas* menu = MakeCanvas(10, "Cards");
    menu->focusFirstWhenShown = true;
    int picked[3] = {};
    UiButton* cards[3];
    for (int i = 0; i < 3; ++i)
        cards[i] = MakeButton(menu, "Card", 100 + 400.0f * i, 300, 300, 300, &picked[i]);
    Frame();
    EXPECT_EQ(ui.Focused(), cards[0]) << "no key needed";
    Key(SDL_SCANCODE_RIGHT);
    EXPECT_EQ(ui.Focused(), cards[1]);
    // One Frame passes with the menu closed and one after it opens again. The second card had the
    // focus before, so the menu must not remember its last selection.
    menu->entity().Activate(false);
    Frame();
    menu->entity().Activate(true);
    Frame();
    EXPECT_EQ(ui.Focused(), cards[0]) << "opened again: the first card again";
    Key(SDL_SCANCODE_RETURN);
    EXPECT_EQ(picked[0], 1);
}

} // namespace
} // namespace uitest
