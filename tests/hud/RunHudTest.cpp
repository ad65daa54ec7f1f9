// The run HUD: every widget the run's components take is there, panels start hidden, the boss bar
// can be found while its parts are hidden, and modal panels keep clicks off the HUD behind them.
#include "HudTestSupport.h"

#include <string>

#include "content/hud/RunHud.h"
#include "engine/ui/UiButton.h"
#include "game/hud/JoystickInput.h"
#include "game/hud/JoystickView.h"

namespace {

using engine::Entity;
using engine::Ref;

// These tests build the run HUD into the fixture's world with BuildRunHud and check it through the
// refs it returns, so no scene or run component is needed. The first three read the state straight
// after building. The later ones call Frame before reading screen rectangles, then probe points
// with ui.Raycast or feed mouse events through Click and Frame. Each test builds its own HUD, and
// panels are opened and closed by hand through their root entities.
class RunHud : public hudtest::UiWorld {};

// Runs no Frame, so the texts, colours and active flags checked here are the ones the builder
// itself leaves behind.
TEST_F(RunHud, EveryWidgetIsBuiltAndOnlyTheHudShowsAtStart) {
    content::RunHudOptions options;
    // Debug is switched on because the debug widgets are in the table below; without it their refs
    // stay empty.
    options.debug = true;
    const content::RunHudRefs hud = content::BuildRunHud(world, options);
    // Each ref is paired with its name so that a failure says which widget is missing. The loop
    // uses EXPECT, so one run lists all the missing ones.
    const std::pair<const char*, bool> present[] = {
        {"hud", bool(hud.hud)},
        {"expSlider", bool(hud.expSlider)},
        {"expFill", bool(hud.expFill)},
        {"levelText", bool(hud.levelText)},
        {"clockText", bool(hud.clockText)},
        {"killsText", bool(hud.killsText)},
        {"killsIcon", bool(hud.killsIcon)},
        {"goldText", bool(hud.goldText)},
        {"goldIcon", bool(hud.goldIcon)},
        {"speedButton", bool(hud.speedButton)},
        {"speedImage", bool(hud.speedImage)},
        {"speedText", bool(hud.speedText)},
        {"pauseButton", bool(hud.pauseButton)},
        {"pauseContinue", bool(hud.pauseContinue)},
        {"pauseRestart", bool(hud.pauseRestart)},
        {"pauseExit", bool(hud.pauseExit)},
        {"statsButton", bool(hud.statsButton)},
        {"inventoryButton", bool(hud.inventoryButton)},
        {"magicBookButton", bool(hud.magicBookButton)},
        {"settingsButton", bool(hud.settingsButton)},
        {"loseContinue", bool(hud.loseContinue)},
        {"loseRestart", bool(hud.loseRestart)},
        {"loseExit", bool(hud.loseExit)},
        {"loseResults", bool(hud.loseResults)},
        {"completeTime", bool(hud.completeTime)},
        {"completeContinue", bool(hud.completeContinue)},
        {"completeExit", bool(hud.completeExit)},
        {"debugGold", bool(hud.debugGold)},
        {"debugDie", bool(hud.debugDie)},
        {"bossSlider", bool(hud.bossSlider)},
        {"bossFill", bool(hud.bossFill)},
        {"bossName", bool(hud.bossName)},
        {"bossHealth", bool(hud.bossHealth)},
        {"joystickView", bool(hud.joystickView)},
        {"joystickBase", bool(hud.joystickBase)},
        {"joystickKnob", bool(hud.joystickKnob)},
    };
    for (auto [name, ok] : present)
        EXPECT_TRUE(ok) << name;

    EXPECT_EQ(hud.levelText->text, "LV 1");
    EXPECT_EQ(hud.clockText->text, "00:00");
    EXPECT_EQ(hud.speedText->text, "X1");
    EXPECT_EQ(hud.completeTime->text, "Time: 0:0");
    // Pointer identity matters here: the slider has to drive the very image that the refs expose,
    // not a second one that looks the same.
    EXPECT_EQ(hud.expSlider->fillImage.Get(), hud.expFill.Get());
    EXPECT_EQ(hud.bossSlider->fillImage.Get(), hud.bossFill.Get());
    EXPECT_EQ(hud.speedButton->targetGraphic.Get(), hud.speedImage.Get()) << "BT_Speed colours the face";
    EXPECT_EQ(hud.speedImage->color, options.def.speedExit);

    EXPECT_TRUE(hud.hud->IsActiveInTree());
    EXPECT_TRUE(hud.debugPanel->IsActiveInTree());
    // IsSelfActive reads the object's own flag, so the joystick has to be switched off itself and
    // not merely sit under something hidden.
    EXPECT_FALSE(hud.joystick->IsSelfActive()) << "keyboard play hides the joystick";
    for (const Ref<Entity>& panel : {hud.pause.root, hud.lose.root, hud.complete.root, hud.stats.root,
                                     hud.inventory.root, hud.magicBook.root, hud.settings.root})
        EXPECT_FALSE(panel->IsSelfActive()) << panel->name;

    // Every button says what it does.
    std::vector<engine::UiButton*> buttons;
    // Passing true takes in the buttons of hidden panels, which is nearly all of them at this
    // point. Both canvases add to the same vector.
    for (const engine::Canvas* c : {hud.hudCanvas.Get(), hud.panelCanvas.Get()})
        c->entity().FindAllInChildren(buttons, true);
    // The total holds for a HUD built with debug on. Adding a button to either canvas, or taking
    // one away, means changing this number.
    EXPECT_EQ(buttons.size(), 16u);
    // A button passes with its own label or with a text anywhere below it, hidden texts included.
    for (engine::UiButton* b : buttons)
        EXPECT_TRUE(!b->label.empty() || b->entity().FindInChildren<engine::UiText>(true))
            << b->entity().name;
}

TEST_F(RunHud, DebugPanelOnlyInDebugAndJoystickOnlyInTouchPlay) {
    content::RunHudOptions options;
    options.touch = true;
    const content::RunHudRefs hud = content::BuildRunHud(world, options);
    // With debug off the panel is not built at all, so its refs are empty rather than pointing at
    // a hidden object. Code that uses them has to check first.
    EXPECT_FALSE(hud.debugPanel);
    EXPECT_FALSE(hud.debugGold);
    EXPECT_TRUE(hud.joystick->IsSelfActive());
}

TEST_F(RunHud, BossBarIsFoundByTagWhileItsPartsAreHidden) {
    const content::RunHudRefs hud = content::BuildRunHud(world);
    Entity* bar = world.FindByTag("HealthBar_Boss");
    ASSERT_EQ(bar, hud.bossBar.Get());
    // The bar object stays active and only the parts in bossChill are switched, which lets a
    // search by tag reach it before the boss appears.
    EXPECT_TRUE(bar->IsActiveInTree());
    // Three is the least that can hold the slider, the name and the health text. The flags below
    // then prove that those three are really among the parts, while extra parts are allowed.
    ASSERT_GE(hud.bossChill.size(), 3u);
    bool hasSlider = false, hasName = false, hasHealth = false;
    for (const Ref<Entity>& part : hud.bossChill) {
        EXPECT_FALSE(part->IsSelfActive()) << part->name;
        EXPECT_TRUE(part->transform.IsChildOf(&bar->transform));
        hasSlider |= part.Get() == &hud.bossSlider->entity();
        hasName |= part.Get() == &hud.bossName->entity();
        hasHealth |= part.Get() == &hud.bossHealth->entity();
    }
    EXPECT_TRUE(hasSlider && hasName && hasHealth);
    for (const Ref<Entity>& part : hud.bossChill)
        part->Activate(true);
    // Checked with no Frame in between: activating a part has to register its widget at once.
    EXPECT_TRUE(hud.bossSlider->IsRegistered()) << "shown parts draw";
}

// The modal panels' dims sit over the speed button; the side panels leave it clickable.
TEST_F(RunHud, ModalPanelsBlockTheHudBehindThemSidePanelsDoNot) {
    const content::RunHudRefs hud = content::BuildRunHud(world);
    int clicks = 0;
    // The test's own handler only counts, so a click has no other effect to allow for.
    hud.speedButton->onClick = [&] { ++clicks; };
    // A frame has to pass before the button's screen rectangle is read for the click point.
    Frame();
    const engine::Vec2 speed = Centre(hud.speedButton->ScreenRect());
    // Compares entities rather than elements, because the hit may be the button or another element
    // on the same object.
    auto hitsSpeed = [&] {
        engine::UiElement* hit = ui.Raycast(speed);
        return hit && &hit->entity() == hud.speedButtonObject.Get();
    };
    // Baseline: unless the button can be hit with everything closed, the results below would say
    // nothing about the panels.
    ASSERT_TRUE(hitsSpeed());
    Click(speed);
    ASSERT_EQ(clicks, 1);

    for (const Ref<Entity>& side :
         {hud.stats.root, hud.inventory.root, hud.magicBook.root, hud.settings.root}) {
        // Each side panel is opened alone and closed again, so a failure names the one that
        // blocks.
        side->Activate(true);
        EXPECT_TRUE(hitsSpeed()) << side->name << " does not block";
        side->Activate(false);
    }
    // Holds a reference into hud, which outlives the loop, so the modal's refs are not copied.
    struct Modal {
        const content::ModalRefs& refs;
        const char* name;
    };
    for (const Modal& m :
         {Modal{hud.pause, "pause"}, Modal{hud.lose, "lose"}, Modal{hud.complete, "complete"}}) {
        m.refs.root->Activate(true);
        // Here the hit must be the dim element itself, which rules out a ray that merely misses
        // the button.
        EXPECT_EQ(ui.Raycast(speed), m.refs.blocker.Get()) << m.name;
        Click(speed);
        EXPECT_EQ(clicks, 1) << m.name << ": the click stays on the dim";
        m.refs.root->Activate(false);
    }
    // The count goes from 1 to 2, which shows that the closed panels no longer take clicks.
    Click(speed);
    EXPECT_EQ(clicks, 2);
}

TEST_F(RunHud, PauseButtonsStayUsableOverTheirOwnDim) {
    const content::RunHudRefs hud = content::BuildRunHud(world);
    hud.pause.root->Activate(true);
    // The stats panel is opened along with the pause window, so both the pause buttons and the
    // panel are tested against the same dim.
    hud.stats.root->Activate(true);
    Frame();
    for (const Ref<engine::UiButton>& b :
         {hud.pauseContinue, hud.pauseRestart, hud.pauseExit, hud.statsButton, hud.inventoryButton,
          hud.magicBookButton, hud.settingsButton}) {
        // The topmost element at each button's centre must be on the button's own object; a dim or
        // a label catching the ray fails.
        engine::UiElement* hit = ui.Raycast(Centre(b->ScreenRect()));
        EXPECT_TRUE(hit && &hit->entity() == &b->entity()) << b->entity().name;
    }
    const engine::Vec2 statsCentre = Centre(hud.stats.root->Get<engine::RectTransform>()->ScreenRect());
    engine::UiElement* hit = ui.Raycast(statsCentre);
    ASSERT_NE(hit, nullptr);
    // Any element inside the panel will do, since its centre may be covered by one of its
    // children.
    EXPECT_TRUE(&hit->entity() == hud.stats.root.Get() ||
                hit->entity().transform.IsChildOf(&hud.stats.root->transform))
        << "an open side panel is drawn over the pause dim";
}

TEST_F(RunHud, JoystickFollowsADragButLeavesPressesOnButtonsAlone) {
    content::RunHudOptions options;
    options.touch = true;
    const content::RunHudRefs hud = content::BuildRunHud(world, options);
    game::JoystickView& view = *hud.joystickView;
    game::JoystickInput& stick = *hud.joystickInput;
    Frame();
    EXPECT_FALSE(stick.joystick.Visible());
    EXPECT_NEAR(hud.joystickBase->color.a, view.restAlpha, 1e-4f) << "resting faintly";

    const engine::Vec2 start{300, 500};
    // Move and press share one frame and the drag follows in the next, so the stick sees a press
    // at start before any travel.
    Frame({hudtest::MouseMove(start), hudtest::MouseButton(start, true)});
    Frame({hudtest::MouseMove({start.x + 200, start.y})});
    EXPECT_TRUE(stick.joystick.Visible());
    EXPECT_NEAR(stick.Horizontal(), 1.0f, 1e-3f);
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-3f);
    const engine::RectF knob = hud.joystickKnob->ScreenRect();
    // The pointer is at x = 500 by now, but the knob's centre is expected at 300 + view.radius, to
    // within a pixel. The input reads full right while the picture stays inside its ring.
    EXPECT_NEAR(knob.x + knob.w / 2, start.x + view.radius, 1.0f) << "the knob stops at its travel";
    EXPECT_NEAR(hud.joystickBase->color.a, view.activeAlpha, 1e-4f);

    // Switching the joystick off has to drop the drag immediately; no frame runs before the two
    // checks, so a paused hero keeps no leftover direction.
    hud.joystick->Activate(false); // pause
    EXPECT_FALSE(stick.joystick.Visible());
    EXPECT_EQ(stick.Horizontal(), 0.0f);
    // The button is released while the joystick is off, so the press further down is a new one and
    // not the rest of the old drag.
    Frame({hudtest::MouseButton({start.x + 200, start.y}, false)});
    hud.joystick->Activate(true);

    const engine::Vec2 pause = Centre(hud.pauseButton->ScreenRect());
    Frame({hudtest::MouseMove(pause), hudtest::MouseButton(pause, true)});
    // Moves about 180 pixels off the button with the mouse still down. Where the press began
    // decides who owns it, not where the pointer goes.
    Frame({hudtest::MouseMove({pause.x - 150, pause.y + 100})});
    EXPECT_FALSE(stick.joystick.Visible()) << "the press belongs to the pause button";
}

} // namespace
