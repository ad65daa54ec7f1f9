// The first-run hints on the real run scene, headless: the moving hint in the words of the device in
// use, the gem and chest hints at their moments, one at a time, never again once all three were
// shown, and back again through either settings switch.
#include <gtest/gtest.h>

#include <string>

#include "engine/storage/Preferences.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiToggle.h"
#include "game/hud/FirstRunHints.h"
#include "game/hud/GUI_Manager.h"
#include "game/meta/Comfort.h"
#include "support/RealRun.h"

namespace {

using game::FirstRunHints;

class RunHints : public test_support::RealRun {
  protected:
    FirstRunHints* Hints() { return Find<FirstRunHints>(); }
    bool PlateShown() { return Hints()->plate->IsSelfActive(); }
    // A chest stands a little way off: the moment for the chest hint.
    void DropChest() {
        const engine::Vec3 hero = W().FindByTag("Player")->transform.Position();
        W().Clone(W().FindTemplate("chest"), hero + engine::Vec3{6, 0, 0}, engine::Quat::Identity());
    }
};

TEST_F(RunHints, MovingHintSpeaksOfTheDeviceInUse) {
    struct Case {
        const char* device;
        bool touch;
        bool pad;
        std::string FirstRunHints::*text;
    };
    const Case cases[] = {{"keyboard", false, false, &FirstRunHints::moveKeys},
                          {"pad", false, true, &FirstRunHints::movePad},
                          {"touch", true, false, &FirstRunHints::moveStick}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        Boot(test_support::DebugRun(2, c.touch));
        if (c.pad) Frame({uitest::PadButton(SDL_CONTROLLER_BUTTON_DPAD_UP, false)});
        RunTo(Hints()->firstDelay + 0.1);
        ASSERT_EQ(Hints()->Showing(), FirstRunHints::Move);
        EXPECT_TRUE(PlateShown());
        EXPECT_EQ(Hints()->t_hint->text, Hints()->*c.text);
        EXPECT_FALSE(Hints()->t_hint->text.empty());
    }
}

// The hint sits low, clear of the hero in the screen's middle, even with the HUD at its largest, and
// keeps inside a phone held upright.
TEST_F(RunHints, TheHintLeavesTheHerosSurroundingsClear) {
    Boot(test_support::DebugRun(2));
    W().Service<game::Comfort>()->uiScale = 1.5f;
    RunTo(Hints()->firstDelay + 0.1);
    ASSERT_TRUE(PlateShown());
    for (engine::Vec2 size : {engine::Vec2{1280, 720}, engine::Vec2{720, 1280}}) {
        platform->input().SetWindowSize(int(size.x), int(size.y));
        Frame();
        const engine::RectF plate = Hints()->plate->Get<engine::RectTransform>()->ScreenRect();
        const engine::Vec2 screen = Hints()->plate->Get<engine::RectTransform>()->GetCanvas()->ScreenSize();
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        EXPECT_GE(plate.y, screen.y * 0.72f) << "the plate's top edge is " << plate.y << " of " << screen.y;
        EXPECT_LE(plate.y + plate.h, screen.y);
        EXPECT_GE(plate.x, 0);
        EXPECT_LE(plate.x + plate.w, screen.x);
    }
}

TEST_F(RunHints, ThreeHintsOnceThenNeverAgainUntilTheSwitchBringsThemBack) {
    Boot(test_support::DebugRun(2));
    FirstRunHints* h = Hints();
    const double moveEnds = h->firstDelay + h->showSeconds;
    DropChest(); // at once: the chest hint must still wait its turn
    RunTo(moveEnds - 0.5);
    EXPECT_EQ(h->Showing(), FirstRunHints::Move) << "one at a time";
    // Gems lie about by now; whichever moment came, both follow, each on its own.
    std::vector<FirstRunHints::Hint> order;
    for (int guard = 0; guard < 60 * 60 && order.size() < 2; ++guard) {
        const FirstRunHints::Hint before = h->Showing();
        Frame();
        if (h->Showing() != before && h->Showing() != FirstRunHints::kHintCount)
            order.push_back(h->Showing());
    }
    ASSERT_EQ(order.size(), 2u);
    EXPECT_NE(order[0], order[1]);
    EXPECT_EQ(h->t_hint->text, h->Showing() == FirstRunHints::Gems ? h->gems : h->chests);
    EXPECT_EQ(platform->prefs().GetInt(FirstRunHints::kSeenKey), 1) << "kept once the last one shows";
    RunTo(W().time().time + h->showSeconds + 0.1);
    EXPECT_FALSE(PlateShown());

    Boot(test_support::DebugRun(2), test_support::RunSetup().KeepData()); // the next run, same data
    RunTo(20);
    EXPECT_FALSE(Hints()->plate->IsSelfActive()) << "not on a later run";

    // The run's settings switch, as the player flips it in the pause screen.
    std::vector<engine::UiToggle*> toggles;
    for (engine::Entity* root : W().Roots())
        root->FindAllInChildren(toggles, true);
    engine::UiToggle* hintsSwitch = nullptr;
    for (engine::UiToggle* t : toggles)
        if (t->entity().transform.Parent() &&
            t->entity().transform.Parent()->entity().name == "Row_First-run hints")
            hintsSwitch = t;
    ASSERT_NE(hintsSwitch, nullptr);
    game::GUI_Manager* gui = Find<game::GUI_Manager>();
    gui->ActivePauseMenu();
    gui->ActiveSetting();
    Frame();
    EXPECT_FALSE(hintsSwitch->isOn);
    hintsSwitch->SetIsOn(true);
    EXPECT_EQ(platform->prefs().GetInt(FirstRunHints::kSeenKey), 0);
    gui->Continue();
    Frame();
    EXPECT_EQ(Hints()->Showing(), FirstRunHints::Move) << "back in this run already";
}

} // namespace
