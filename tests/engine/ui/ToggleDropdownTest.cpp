/*
 * Checks toggles, dropdowns and sliders through clicks, keys and direct calls. Most tests place a
 * widget on the fixture's canvas, record the values its change callback receives and compare that
 * record at the end, so a missing or surplus notification shows up. An open dropdown list takes
 * pointer and key input ahead of other widgets until it closes, and several tests depend on that
 * order.
 */
#include "UiTestSupport.h"

namespace uitest {
namespace {

class ToggleDropdownTest : public UiTest {
  protected:
    Canvas* canvas = nullptr;
    void SetUp() override {
        UiTest::SetUp();
        canvas = MakeCanvas();
    }
    // Starts on row 1 of three. The field height of 50 matters, because the tests derive row
    // height and list margin from it.
    UiDropdown* MakeDropdown(float x, float y) {
        auto* d = MakeChild(canvas, "Quality", x, y, 300, 50)->Add<UiDropdown>();
        d->options = {"Low", "Medium", "High"};
        d->value = 1;
        return d;
    }
};

TEST_F(ToggleDropdownTest, ToggleFlipsOnClickAndNotifiesOnlyOnChange) {
    auto* toggle = MakeChild(canvas, "Music", 100, 100, 300, 40)->Add<UiToggle>();
    Entity* mark = MakeChild(&toggle->entity(), "Check", 0, 0, 40, 40);
    toggle->checkmark = mark;
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_FALSE(mark->IsSelfActive());
    std::vector<bool> changes;
    toggle->onValueChanged = [&](bool on) { changes.push_back(on); };

    Click({120, 120});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_TRUE(mark->IsSelfActive());
    Click({120, 120});
    // The second click has already switched the toggle off, so this call changes nothing and must
    // not notify. The next call does change the state but stays silent, which leaves two entries
    // in the record.
    toggle->SetIsOn(false); // already off
    toggle->SetIsOnWithoutNotify(true);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
    toggle->interactable = false;
    Click({120, 120});
    EXPECT_TRUE(toggle->isOn);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ToggleDropdownTest, DropdownOpensOnClickAndARowClickChooses) {
    UiDropdown* d = MakeDropdown(100, 100);
    std::vector<int> changes;
    d->onValueChanged = [&](int v) { changes.push_back(v); };
    Click({200, 125});
    ASSERT_TRUE(d->IsOpen());
    const RectF list = d->ListRect();
    EXPECT_GE(list.y, 150.0f) << "opens under the field";
    EXPECT_EQ(d->HighlightedRow(), 1) << "starts on the chosen option";
    const float rowH = 45.0f, margin = 4.0f; // 0.9 and 0.08 of the field height
    // Two and a half rows below the margin is the middle of row 2: 4 + 45 * 2.5 = 116.5 below the
    // top of the list.
    const Vec2 high{200, list.y + margin + rowH * 2.5f};
    EXPECT_EQ(d->RowAt(high), 2);
    Click(high);
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(d->value, 2);
    Click({200, 125});
    Click({200, list.y + margin + rowH * 2.5f});
    EXPECT_EQ(changes, (std::vector<int>{2})) << "choosing the current option is no change";
}

TEST_F(ToggleDropdownTest, OpenListShieldsWidgetsAndClosesOnAPressOutside) {
    UiDropdown* d = MakeDropdown(100, 100);
    int clicks = 0, enters = 0;
    UiButton* below = MakeButton(canvas, "Below", 100, 160, 300, 60, &clicks); // under the list
    below->onPointerEnter = [&] { ++enters; };
    MakeButton(canvas, "Away", 800, 100, 100, 100, &clicks);
    Click({200, 125});
    ASSERT_TRUE(d->IsOpen());
    // The button spans y 160 to 220 and lies beneath the open list, so this point falls on row 0
    // and the button gets no enter.
    MoveTo({200, 190});
    EXPECT_EQ(enters, 0) << "the list is over the button";
    EXPECT_EQ(d->HighlightedRow(), 0) << "the pointer moves the highlight";
    MoveTo({850, 150});
    EXPECT_EQ(ui.Hovered(), nullptr);
    // The pointer is off the list and over another button, yet the open list still claims it:
    // nothing is hovered, but the pointer counts as being over the UI.
    EXPECT_TRUE(ui.IsPointerOverUi());
    Click({850, 150});
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(clicks, 0) << "the press that closes the list goes nowhere else";
    EXPECT_EQ(d->value, 1);
    // The list closed on the previous press, so the same spot now reaches the button.
    Click({850, 150});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ToggleDropdownTest, DropdownByKeyboard) {
    UiDropdown* d = MakeDropdown(100, 100);
    int changed = -1;
    d->onValueChanged = [&](int v) { changed = v; };
    // Nothing has focus yet, so the first arrow key only gives focus to the dropdown and leaves
    // its value alone.
    Key(SDL_SCANCODE_DOWN);
    ASSERT_EQ(ui.Focused(), d);
    Key(SDL_SCANCODE_RETURN);
    ASSERT_TRUE(d->IsOpen());
    // The highlight starts on row 1, so the first press reaches row 0 and the other two have
    // nowhere to go.
    Key(SDL_SCANCODE_UP);
    Key(SDL_SCANCODE_UP);
    Key(SDL_SCANCODE_UP);
    EXPECT_EQ(d->HighlightedRow(), 0) << "clamped at the first row";
    Key(SDL_SCANCODE_RETURN);
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(changed, 0);
    Key(SDL_SCANCODE_RETURN);
    // This moves the highlight to row 1 without choosing it, so Escape has something to discard.
    Key(SDL_SCANCODE_DOWN);
    Key(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(d->IsOpen());
    EXPECT_EQ(d->value, 0) << "Escape keeps the value";
}

TEST_F(ToggleDropdownTest, HidingAnOpenDropdownClosesItsList) {
    UiDropdown* d = MakeDropdown(100, 100);
    d->Show();
    ASSERT_EQ(ui.OpenDropdown(), d);
    d->entity().Activate(false);
    EXPECT_EQ(ui.OpenDropdown(), nullptr);
    d->entity().Activate(true);
    // Reactivating the object must not bring the list back; it stays closed until it is shown
    // again.
    EXPECT_FALSE(d->IsOpen());
    d->interactable = false;
    d->Show();
    EXPECT_FALSE(d->IsOpen());
}

TEST_F(ToggleDropdownTest, ListNearTheBottomOpensUpwards) {
    // The field ends at y 690 in a window 720 high. Three rows of 45 need 135 pixels and only 30
    // are left below, so the list has to end above the field's top.
    UiDropdown* d = MakeDropdown(100, 640);
    d->Show();
    const RectF list = d->ListRect();
    EXPECT_LE(list.y + list.h, 640.0f);
    EXPECT_GE(list.y, 0.0f);
}

TEST_F(ToggleDropdownTest, SetValueClampsAndNotifies) {
    UiDropdown* d = MakeDropdown(100, 100);
    std::vector<int> changes;
    d->onValueChanged = [&](int v) { changes.push_back(v); };
    // 7 clamps to the last row, 2, and -3 clamps to 0. The last call asks for 0 again and adds no
    // entry.
    d->SetValue(7);
    d->SetValue(-3);
    d->SetValue(0);
    EXPECT_EQ(changes, (std::vector<int>{2, 0}));
}

TEST(SliderTest, ValueClampsNormalizesAndPicksTheGradientColour) {
    // The slider is built without a world or an entity, so only its value arithmetic is exercised.
    UiSlider slider;
    slider.minValue = 10;
    slider.maxValue = 30;
    slider.fillGradient = Gradient({{Color::Red(), 0}, {Color::Green(), 1}});
    std::vector<float> changes;
    slider.onValueChanged = [&](float v) { changes.push_back(v); };
    // 15 lies a quarter of the way from 10 to 30, so the colour is three quarters red and one
    // quarter green.
    slider.SetValue(15);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), 0.25f);
    EXPECT_NEAR(slider.FillColor().r, 0.75f, 1e-5f);
    EXPECT_NEAR(slider.FillColor().g, 0.25f, 1e-5f);
    slider.SetValue(99);
    // 99 was already clamped to 30, so setting 30 again is no change and does not notify.
    slider.SetValue(30);
    EXPECT_EQ(changes, (std::vector<float>{15, 30}));
    // Equal limits would make the normalized value 0 divided by 0, hence the expected plain 0.
    slider.maxValue = slider.minValue;
    EXPECT_EQ(slider.NormalizedValue(), 0.0f) << "an empty range reads empty, not NaN";
}

TEST_F(ToggleDropdownTest, SliderDrivesItsFillImage) {
    auto* slider = MakeChild(canvas, "Hp", 100, 100, 300, 30)->Add<UiSlider>();
    auto* fill = MakeChild(&slider->entity(), "Fill", 0, 0, 300, 30)->Add<UiImage>();
    slider->fillImage = fill;
    slider->fillGradient = Gradient({{Color::Red(), 0}, {Color::Green(), 1}});
    slider->maxValue = 200;
    slider->value = 50;
    // The value was assigned directly, so the fill image learns of it here: 50 of 200 gives an
    // amount of 0.25 and the gradient colour at that point.
    slider->PrepareDraw();
    EXPECT_FLOAT_EQ(fill->fillAmount, 0.25f);
    EXPECT_NEAR(fill->color.g, 0.25f, 1e-5f);
}

} // namespace
} // namespace uitest
