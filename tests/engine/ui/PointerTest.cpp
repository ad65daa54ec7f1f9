/*
 * Drives buttons, images and sliders with synthetic mouse and finger events and checks who
 * receives them. Each simulated frame feeds its events to the input and ticks the world, and the
 * callbacks bump counters or append to logs that the tests compare afterwards. A click takes a
 * press and a release, so the tests split or join these over frames to probe capture, stacking,
 * hover and objects that vanish inside a callback.
 */
#include "UiTestSupport.h"

namespace uitest {
namespace {

class PointerTest : public UiTest {
  protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        // The base set-up attaches the UI system to the world, and it runs before the canvas is
        // created in that world.
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
};

TEST_F(PointerTest, ClickCallsTheOperationOnceAtTheFrameOfTheRelease) {
    int clicks = 0;
    MakeButton(canvas, "Play", 100, 100, 200, 60, &clicks);
    Frame({MouseMove({150, 120}), MouseButton({150, 120}, true)});
    EXPECT_EQ(clicks, 0) << "a press alone is not a click";
    Frame({MouseButton({150, 120}, false)});
    EXPECT_EQ(clicks, 1);
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1) << "no repeats while nothing happens";
    Frame({MouseButton({150, 120}, true), MouseButton({150, 120}, false)});
    EXPECT_EQ(clicks, 2) << "a tap inside one frame still clicks";
}

TEST_F(PointerTest, PressAndReleaseMustLandOnTheSameWidget) {
    int a = 0, b = 0;
    MakeButton(canvas, "A", 0, 0, 100, 100, &a);
    MakeButton(canvas, "B", 200, 0, 100, 100, &b);
    Frame({MouseMove({50, 50}), MouseButton({50, 50}, true)});
    Frame({MouseMove({250, 50}), MouseButton({250, 50}, false)});
    EXPECT_EQ(a + b, 0) << "dragged off A and released on B";
    Frame({MouseMove({50, 50}), MouseButton({50, 50}, true)});
    // The pointer spends a whole frame over B with the button held, yet A stays the pressed
    // widget. Only the place of the release decides whether the press becomes a click.
    Frame({MouseMove({250, 50})});
    Frame({MouseMove({60, 60}), MouseButton({60, 60}, false)});
    EXPECT_EQ(a, 1) << "dragged off and back on before the release";
    Click({500, 500});
    EXPECT_EQ(a + b, 1) << "empty space";
}

// Each way of switching a widget off leaves it deaf; switching it back on restores it.
TEST_F(PointerTest, InactiveDisabledOrNonInteractableButtonsGetNoClick) {
    struct Mode {
        const char* name;
        std::function<void(UiButton*, bool)> set; // set(button, off)
        // False for the disabled canvas, where only the pointer click is checked.
        bool blocksClickCalls;                    // Click() from code is refused too
    };
    const Mode modes[] = {
        {"object inactive", [](UiButton* b, bool off) { b->entity().Activate(!off); }, true},
        {"parent inactive", [](UiButton* b, bool off) { b->transform().Parent()->entity().Activate(!off); },
         true},
        {"component disabled", [](UiButton* b, bool off) { b->SetEnabled(!off); }, true},
        {"not interactable", [](UiButton* b, bool off) { b->interactable = !off; }, true},
        {"canvas disabled",
         [](UiButton* b, bool off) { b->entity().FindInParents<Canvas>()->SetEnabled(!off); }, false},
    };
    for (const Mode& mode : modes) {
        SCOPED_TRACE(mode.name);
        int clicks = 0;
        // The group fills the window, so the button's local position equals its window position.
        // It also gives the inactive-parent mode a parent to switch off other than the canvas.
        Entity* group = MakeChild(canvas, "Group", 0, 0, 1280, 720);
        auto* button = MakeChild(group, "Button", 100, 100, 100, 100)->Add<UiButton>();
        button->onClick = [&clicks] { ++clicks; };
        mode.set(button, true);
        Click({150, 150});
        if (mode.blocksClickCalls) button->Click();
        EXPECT_EQ(clicks, 0);
        mode.set(button, false);
        Click({150, 150});
        EXPECT_EQ(clicks, 1);
        // The next mode builds its button at the same place, so this group is destroyed and a
        // frame is run first.
        world.Destroy(group);
        Frame();
    }
}

TEST_F(PointerTest, LaterSiblingsAreOnTopAndTakeThePointer) {
    int under = 0, over = 0;
    MakeButton(canvas, "Under", 100, 100, 200, 200, &under);
    MakeButton(canvas, "Over", 200, 200, 200, 200, &over);
    // The buttons overlap from 200 to 300 on both axes, so this point lies in both and the later
    // sibling wins.
    Click({250, 250});
    EXPECT_EQ(over, 1);
    EXPECT_EQ(under, 0);
    Click({150, 150});
    EXPECT_EQ(under, 1) << "outside the overlap the lower one still works";
}

TEST_F(PointerTest, ChildOfALaterSiblingBeatsAnEarlierSiblingsSubtree) {
    int deep = 0, top = 0;
    Entity* first = MakeChild(canvas, "First", 0, 0, 1280, 720);
    Entity* nest = MakeChild(first, "Nest", 0, 0, 1280, 720);
    MakeButton(nest, "Deep", 100, 100, 100, 100, &deep);
    Entity* second = MakeChild(canvas, "Second", 0, 0, 1280, 720);
    MakeButton(second, "Top", 100, 100, 100, 100, &top);
    // Stacking compares whole subtrees, not depth: the button in the second branch wins although
    // the other one is nested further down.
    Click({150, 150});
    EXPECT_EQ(top, 1);
    EXPECT_EQ(deep, 0);
}

TEST_F(PointerTest, RaycastTargetPanelBlocksWhatIsUnderIt) {
    int clicks = 0;
    MakeButton(canvas, "Button", 100, 100, 100, 100, &clicks);
    // The image has no click handler of its own; being a raycast target is enough to stop the
    // pointer from reaching the button beneath.
    auto* modal = MakeChild(canvas, "Modal", 0, 0, 1280, 720)->Add<UiImage>();
    modal->color = {0, 0, 0, 0.5f};
    Click({150, 150});
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui.IsPointerOverUi());
    EXPECT_EQ(ui.Raycast({150, 150}), modal);
    modal->raycastTarget = false;
    Click({150, 150});
    EXPECT_EQ(clicks, 1);
    // With the flag off the panel is invisible to raycasts, and no other widget lies at this
    // point.
    EXPECT_FALSE(ui.Raycast({1000, 600}));
}

TEST_F(PointerTest, HitsOnAButtonsChildrenReachTheButton) {
    int clicks = 0;
    UiButton* button = MakeButton(canvas, "Button", 100, 100, 200, 100, &clicks);
    auto* label = MakeChild(button, "Label", 0, 0, 200, 100)->Add<UiText>();
    label->text = "Play";
    auto* icon = MakeChild(button, "Icon", 10, 10, 40, 40)->Add<UiImage>();
    // The icon is placed relative to the button, so it covers 110 to 150 on both axes in the
    // window. The raycast returns the icon itself, and the click travels up to the button above it
    // in the hierarchy.
    Click({130, 130}); // on the icon
    Click({250, 150}); // on the label
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(ui.Raycast({130, 130}), icon);
    EXPECT_EQ(ui.Raycast({250, 150}), button) << "text is not a raycast target by default";
}

TEST_F(PointerTest, HigherCanvasSortingOrderWinsEqualOrdersStackByEnableOrder) {
    int low = 0, high = 0;
    Canvas* front = MakeCanvas(5, "Front");
    MakeButton(front, "High", 100, 100, 100, 100, &high);
    Canvas* back = MakeCanvas(0, "Back"); // enabled later but ordered lower
    MakeButton(back, "Low", 100, 100, 100, 100, &low);
    Click({150, 150});
    EXPECT_EQ(high, 1);
    EXPECT_EQ(low, 0);
    // Order -1 now puts this canvas below the other one at 0, and the change counts from the next
    // click without re-enabling anything.
    front->sortingOrder = -1;
    Click({150, 150});
    EXPECT_EQ(low, 1);
    front->sortingOrder = 0;
    Click({150, 150});
    EXPECT_EQ(low, 2) << "tie: the later enabled canvas is on top";
    // Both canvases are switched off and on in turn. The front one comes back last, so it wins the
    // tie that it lost before.
    back->entity().Activate(false);
    back->entity().Activate(true); // re-enabled: now the latest
    front->entity().Activate(false);
    front->entity().Activate(true);
    Click({150, 150});
    EXPECT_EQ(high, 2);
}

TEST_F(PointerTest, HoverEnterAndExitFireOnceOnEachCrossing) {
    int dummy = 0;
    std::vector<std::string> log;
    UiButton* a = MakeButton(canvas, "A", 100, 100, 200, 100, &dummy);
    UiButton* b = MakeButton(canvas, "B", 250, 100, 200, 100, &dummy);
    a->onPointerEnter = [&] { log.push_back("A+"); };
    a->onPointerExit = [&] { log.push_back("A-"); };
    b->onPointerEnter = [&] { log.push_back("B+"); };
    b->onPointerExit = [&] { log.push_back("B-"); };
    MoveTo({150, 150});
    MoveTo({160, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"A+"}));
    EXPECT_TRUE(a->IsPointerInside());
    // A spans x 100 to 300 and B 250 to 450, so 270 is in both. A must get its exit before B gets
    // its enter.
    MoveTo({270, 150}); // the overlap: B is on top
    MoveTo({800, 150});
    EXPECT_EQ(log, (std::vector<std::string>{"A+", "A-", "B+", "B-"}));
    a->interactable = false;
    MoveTo({150, 150});
    EXPECT_EQ(log.back(), "A+") << "hover callbacks do not depend on interactable";
    // No frame runs between hiding the button and the checks, so the exit must be delivered during
    // the deactivation itself.
    a->entity().Activate(false);
    EXPECT_EQ(log.back(), "A-") << "hidden while hovered: the exit still comes";
    EXPECT_EQ(ui.Hovered(), nullptr);
}

TEST_F(PointerTest, ALiftedFingerHoversNothing) {
    int clicks = 0, enters = 0, exits = 0;
    UiButton* b = MakeButton(canvas, "B", 100, 100, 200, 100, &clicks);
    b->onPointerEnter = [&] { ++enters; };
    b->onPointerExit = [&] { ++exits; };
    Frame({Finger(SDL_FINGERDOWN, {150, 150})});
    Frame({Finger(SDL_FINGERUP, {150, 150})});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(enters, 1);
    // A finger has no position once lifted, but the release frame still needs one to deliver the
    // click. After this empty frame the hover must be gone.
    Frame();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ui.IsPointerOverUi());
}

TEST_F(PointerTest, ClicksUseWindowPixelsOnAScaledCanvas) {
    input.SetWindowSize(1920, 1080);
    int clicks = 0;
    MakeButton(canvas, "B", 100, 100, 100, 100, &clicks); // 150..300 in window pixels
    Click({160, 160});
    Click({290, 290});
    // This point is inside the button's reference rect of 100 to 200 but outside its window rect.
    // It would count as a third click if window pixels were not converted.
    Click({120, 120});
    EXPECT_EQ(clicks, 2);
}

TEST_F(PointerTest, TargetGraphicTakesTheStateTint) {
    int clicks = 0;
    UiButton* button = MakeButton(canvas, "B", 100, 100, 200, 100, &clicks);
    auto* face = MakeChild(button, "Face", 0, 0, 200, 100)->Add<UiImage>();
    button->targetGraphic = face;
    button->colors.highlighted = {0.5f, 0.6f, 0.7f, 1};
    MoveTo({150, 150});
    // Nothing is drawn here, so the step that copies the state colour to the target graphic is
    // called by hand.
    button->PrepareDraw();
    EXPECT_EQ(face->StateTint(), button->colors.highlighted);
    Click({150, 150});
    EXPECT_EQ(clicks, 1) << "a hit on the target graphic reaches its button";
    button->interactable = false;
    // The pointer is still over the button, so the disabled colour must take precedence over the
    // highlight.
    button->PrepareDraw();
    EXPECT_EQ(face->StateTint(), button->colors.disabled);
}

// A target for bindings by operation name. It returns true only for the name it handles and counts
// those calls, so a test can tell which instance was reached.
struct Pinger : Behaviour<Pinger> {
    int pings = 0;
    bool CallOperation(std::string_view name) override {
        if (name != "Ping") return false;
        ++pings;
        return true;
    }
};

TEST_F(PointerTest, PersistentBindingFollowsACopyOfTheHierarchy) {
    Entity* prefab = world.CreateTemplate("Popup");
    prefab->Add<Pinger>();
    auto* button = world.CreateObject("Ok", prefab)->Add<UiButton>();
    TopLeft(&button->entity(), 100, 100, 100, 100);
    // The binding points at the component inside the template. Cloning must redirect it to the
    // matching component in the copy, or a click on the copy would ping the template.
    button->target = prefab->Get<Pinger>();
    button->operation = "Ping";

    Entity* copy = world.Clone(prefab, &canvas->entity());
    Click({150, 150});
    EXPECT_EQ(copy->Get<Pinger>()->pings, 1);
    EXPECT_EQ(prefab->Get<Pinger>()->pings, 0);
}

TEST_F(PointerTest, CallbacksMayHideTheirOwnPanel) {
    int clicks = 0;
    Entity* panel = MakeChild(canvas, "Panel", 0, 0, 1280, 720);
    UiButton* close = MakeButton(panel, "Close", 100, 100, 100, 100, &clicks);
    // The callback deactivates the panel that holds the button while its click is still being
    // dispatched. The exit callback then raises the same counter, so one click adds two.
    close->onClick = [&] {
        ++clicks;
        panel->Activate(false);
    };
    close->onPointerExit = [&] { ++clicks; };
    Click({150, 150});
    EXPECT_EQ(clicks, 2) << "click, then the exit of the hidden hovered button";
    EXPECT_EQ(ui.Hovered(), nullptr);
    Click({150, 150});
    EXPECT_EQ(clicks, 2);
    world.Destroy(panel);
    Frame();
    // Once the panel is destroyed, no widget may remain registered with the UI system; the bare
    // canvas does not count as one.
    EXPECT_EQ(ui.ElementCount(), 0u);
}

TEST_F(PointerTest, InteractableSliderFollowsTheDragOthersLetClicksThrough) {
    int clicks = 0;
    MakeButton(canvas, "Under", 100, 100, 200, 40, &clicks);
    auto* slider = MakeChild(canvas, "Volume", 100, 100, 200, 40)->Add<UiSlider>();
    slider->maxValue = 10;
    slider->value = 5;
    Click({150, 120});
    EXPECT_EQ(clicks, 1) << "a display-only bar does not block";
    EXPECT_EQ(slider->value, 5);

    slider->interactable = true;
    std::vector<float> changes;
    slider->onValueChanged = [&](float v) { changes.push_back(v); };
    // The slider spans x 100 to 300 for values 0 to 10. The press at 150 already sets 50/200 * 10
    // = 2.5, and the move to 250 gives 7.5.
    Frame({MouseMove({150, 120}), MouseButton({150, 120}, true)});
    Frame({MouseMove({250, 120})});
    // The drag stays with the slider after the pointer leaves it, and x 900 is clamped to the
    // maximum of 10.
    Frame({MouseMove({900, 120}), MouseButton({900, 120}, false)});
    EXPECT_EQ(changes, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_EQ(clicks, 1);
}

} // namespace
} // namespace uitest
