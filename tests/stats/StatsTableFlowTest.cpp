// The stats and settings side panels in the real run scene, headless: opened from the pause menu by
// mouse, keyboard or pad, closed by touch, live while the run goes on, every part on the screen.
// HB_WRITE_SHOTS=1 keeps docs/shots/stats_table.png (stats open in play) and run_settings.png (paused).
#include <gtest/gtest.h>

#include <SDL_events.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiToggle.h"
#include "game/ads/ADSManager.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/meta/SettingManager.h"
#include "game/run/GameManager.h"
#include "game/stats/StatsManager.h"
#include "game/stats/StatsText.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;
using engine::Vec2;
using game::StatsText;

// Plays the pause menu's two side panels in the booted run scene with simulated mouse, touch,
// keyboard and pad. SetUp finds the panels' components and the hero once, and the tests work
// through these pointers. Each test opens the pause menu first, as the buttons for both panels are
// in it, then checks the panel object together with the flag or setting behind it. OpenStatsBy
// runs the same steps once with keys and once with a pad.
class StatsTableFlow : public test_support::RealRun {
  protected:
    void SetUp() override {
        content::BootOptions boot;
        boot.map = 2;
        Boot(boot, test_support::RunSetup().Picture());
        // The search includes inactive objects, because the stats panel is hidden at the start,
        // and keeps the first match among the roots.
        for (Entity* root : W().Roots()) {
            if (!stats) stats = root->FindInChildren<game::StatsManager>(true);
            if (!gui) gui = root->FindInChildren<game::GUI_Manager>(true);
        }
        ASSERT_TRUE(stats && gui && gui->Setting);
        Entity* heroObject = HeroObject();
        ASSERT_NE(heroObject, nullptr);
        hero = heroObject->Get<game::Warrior>();
    }
    // A second form for widgets. It hides the base class's function of the same name, hence the
    // qualified call.
    static Vec2 Centre(const engine::UiElement& w) { return RealRun::Centre(&w.entity()); }
    // Null when there is no panel or it has no direct "Close" child.
    engine::UiButton* CloseOf(Entity* panel) {
        engine::Transform* close = panel ? panel->transform.Find("Close") : nullptr;
        return close ? close->entity().Get<engine::UiButton>() : nullptr;
    }
    // The switches are found by the name of the row that holds them, as the name belongs to the
    // parent and not to the toggle. Hidden ones are searched too, and null means no such row.
    engine::UiToggle* ToggleIn(const char* row) {
        std::vector<engine::UiToggle*> found;
        gui->Setting->FindAllInChildren(found, true);
        for (engine::UiToggle* t : found)
            if (t->entity().transform.Parent() && t->entity().transform.Parent()->entity().name == row)
                return t;
        return nullptr;
    }
    Entity* StatsPanel() { return &stats->entity(); }
    float TimeScale() { return W().time().timeScale; }
    void OpenPause() {
        PressKey(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(gui->Pause->IsSelfActive());
    }
    // The screen is drawn and checked whether or not the picture is kept.
    void Shot(const char* name) {
        ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
        test_support::SaveShot(*platform, name);
    }

    game::StatsManager* stats = nullptr;
    game::GUI_Manager* gui = nullptr;
    game::Warrior* hero = nullptr;
};

TEST_F(StatsTableFlow, OpenedFromThePauseMenuItShowsTheHeroAndStaysLive) {
    EXPECT_FALSE(StatsPanel()->IsSelfActive()) << "hidden at start";
    OpenPause();
    engine::UiButton* open = Button("Stats");
    ASSERT_NE(open, nullptr);
    Click(Centre(*open));
    ASSERT_TRUE(StatsPanel()->IsSelfActive());
    EXPECT_TRUE(gui->isStatsTable);
    // Expected texts come from the same formatters the panel uses, so this checks that each label
    // has the right source; the formats themselves are not tested here.
    EXPECT_EQ(stats->maxHealth->text, StatsText::MaxHealth(hero->maxHealth));
    EXPECT_EQ(stats->attackSpeed->text, StatsText::AttackSpeed(hero->startTimeBtwShots));
    EXPECT_EQ(stats->critical->text, StatsText::Critical(hero->CrititalRate));
    // Written out in full: a new run starts with a gain of exactly 1.
    EXPECT_EQ(stats->expGain->text, "X1.00");
    EXPECT_EQ(stats->revive->text, StatsText::Whole(stats->_AdsManager->countDie));
    EXPECT_NE(stats->regen->text, "0") << "the regeneration partner was found on the hero";

    Click(Centre(*Button("Continue")));
    EXPECT_FALSE(gui->Pause->IsSelfActive());
    EXPECT_GT(TimeScale(), 0) << "the panel does not hold the run";
    EXPECT_FALSE(StatsPanel()->IsSelfActive()) << "resuming closes it: it never covers the play field";
    EXPECT_FALSE(gui->isStatsTable);
    // Resuming closed the panel, so it has to be opened again for the second half.
    OpenPause();
    Click(Centre(*Button("Stats")));
    ASSERT_TRUE(StatsPanel()->IsSelfActive());
    hero->maxHealth += 50; // a health card
    hero->CrititalRate += 0.07f;
    // The menu is open, so these frames pass with game time stopped. The labels must follow the
    // hero all the same.
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(stats->maxHealth->text, StatsText::MaxHealth(hero->maxHealth));
    EXPECT_EQ(stats->critical->text, StatsText::Critical(hero->CrititalRate));
    Shot("stats_table.png");

    // A finger closes it, and the pause menu's toggle stays in step.
    engine::UiButton* close = CloseOf(StatsPanel());
    ASSERT_NE(close, nullptr);
    Touch(Centre(*close));
    EXPECT_FALSE(StatsPanel()->IsSelfActive());
    EXPECT_FALSE(gui->isStatsTable);
    // If the close button hid the panel but left isStatsTable set, a toggle that goes by the flag
    // would need two presses here.
    Click(Centre(*Button("Stats")));
    EXPECT_TRUE(StatsPanel()->IsSelfActive()) << "one press opens it again";
}

enum class Device { Keyboard, Gamepad };

class OpenStatsBy : public StatsTableFlow, public ::testing::WithParamInterface<Device> {
  protected:
    // One move, made with whichever device this run is for.
    void Step(SDL_Scancode key, SDL_GameControllerButton button) {
        if (GetParam() == Device::Keyboard)
            PressKey(key);
        else
            PressPad(button);
    }
    // Empty when nothing has the focus or when it is on something other than a button, such as a
    // switch, so callers can compare the result without a null check.
    std::string FocusedLabel() {
        auto* b = dynamic_cast<engine::UiButton*>(platform->ui().Focused());
        return b ? b->label : "";
    }
};

// Down through the pause menu to the Stats button, then Enter / pad A; the same way back closes it.
TEST_P(OpenStatsBy, ThePauseMenusStatsButtonWorksWithoutAPointer) {
    Step(SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(gui->Pause->IsSelfActive());
    // Moving down may reach the row of Stats at either of its two buttons. The loop accepts both
    // and the line below steps left from Inventory. Eight presses are the limit, so a broken focus
    // path fails at the assert instead of looping for ever.
    for (int i = 0; i < 8 && FocusedLabel() != "Stats" && FocusedLabel() != "Inventory"; ++i)
        Step(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    if (FocusedLabel() == "Inventory") Step(SDL_SCANCODE_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT);
    ASSERT_EQ(FocusedLabel(), "Stats");
    Step(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A);
    EXPECT_TRUE(StatsPanel()->IsSelfActive());
    EXPECT_EQ(FocusedLabel(), "Stats") << "the focus stays on the toggle";
    // No navigation in between: the second press works only because the focus did not move into
    // the panel.
    Step(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A);
    EXPECT_FALSE(StatsPanel()->IsSelfActive());
}

// Right from the Settings button goes into the side panel it opened, and its switches take Enter / A.
TEST_P(OpenStatsBy, TheSettingsPanelsSwitchesCanBeReachedWithoutAPointer) {
    Step(SDL_SCANCODE_ESCAPE, SDL_CONTROLLER_BUTTON_B);
    ASSERT_TRUE(gui->Pause->IsSelfActive());
    // The same walk for the other row, where Settings is to the right of Magic Book.
    for (int i = 0; i < 8 && FocusedLabel() != "Settings" && FocusedLabel() != "Magic Book"; ++i)
        Step(SDL_SCANCODE_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    if (FocusedLabel() == "Magic Book") Step(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    ASSERT_EQ(FocusedLabel(), "Settings");
    Step(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A);
    ASSERT_TRUE(gui->Setting->IsSelfActive());
    Step(SDL_SCANCODE_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    // Taken as the common base type, since the focus may land on a button or on a switch in the
    // panel.
    engine::UiSelectable* focused = platform->ui().Focused();
    ASSERT_NE(focused, nullptr);
    EXPECT_TRUE(focused->entity().transform.IsChildOf(&gui->Setting->transform))
        << "the focus is on " << focused->entity().name;
    // It lands level with the button, near the panel's foot; the switch is a few rows up.
    for (int i = 0; i < 12 && platform->ui().Focused() != ToggleIn("Row_Screen shake"); ++i)
        Step(SDL_SCANCODE_UP, SDL_CONTROLLER_BUTTON_DPAD_UP);
    engine::UiToggle* shake = ToggleIn("Row_Screen shake");
    ASSERT_EQ(platform->ui().Focused(), shake);
    // Compared with the value before, not with a fixed one, so the test does not depend on how the
    // setting starts.
    const bool before = shake->isOn;
    Step(SDL_SCANCODE_RETURN, SDL_CONTROLLER_BUTTON_A);
    EXPECT_NE(shake->isOn, before);
}

INSTANTIATE_TEST_SUITE_P(Devices, OpenStatsBy, ::testing::Values(Device::Keyboard, Device::Gamepad));

TEST_F(StatsTableFlow, TheRunsSettingsSwitchMusicEffectsAndDamageNumbers) {
    OpenPause();
    Click(Centre(*Button("Settings")));
    ASSERT_TRUE(gui->Setting->IsSelfActive());
    engine::UiToggle* music = ToggleIn("Row_Music");
    engine::UiToggle* effects = ToggleIn("Row_Sound effects");
    engine::UiToggle* numbers = ToggleIn("Row_Damage numbers");
    ASSERT_TRUE(music && effects && numbers);
    game::SettingManager* settings = game::SettingManager::settingManager.Get();
    ASSERT_NE(settings, nullptr);
    const bool shownBefore = settings->isShowFloatingText;
    // The switch must show the stored setting as soon as the panel opens.
    EXPECT_EQ(numbers->isOn, shownBefore);

    Click(Centre(*numbers));
    EXPECT_NE(settings->isShowFloatingText, shownBefore);
    // The setting changes with the click itself, while the switch and its On or Off label are
    // checked one frame later.
    Frame();
    EXPECT_EQ(numbers->isOn, settings->isShowFloatingText);
    EXPECT_EQ(numbers->label, settings->isShowFloatingText ? "On" : "Off");
    Shot("run_settings.png");

    auto* audio = W().Service<engine::AudioSystem>();
    // A run without an audio service skips the channel checks and still tests the rest.
    if (audio) {
        const bool musicMuted = audio->IsMuted(engine::AudioChannel::Music);
        const bool effectsMuted = audio->IsMuted(engine::AudioChannel::Effects);
        // Music is switched by touch and effects by mouse, so both kinds of pointer are tried on
        // the switches.
        Touch(Centre(*music));
        EXPECT_NE(audio->IsMuted(engine::AudioChannel::Music), musicMuted);
        EXPECT_EQ(audio->IsMuted(engine::AudioChannel::Effects), effectsMuted) << "one channel a switch";
        Frame();
        // The label is the reverse of the mute state: a muted channel reads "Off".
        EXPECT_EQ(music->label, audio->IsMuted(engine::AudioChannel::Music) ? "Off" : "On");
        Click(Centre(*effects));
        EXPECT_NE(audio->IsMuted(engine::AudioChannel::Effects), effectsMuted);
    }
    EXPECT_EQ(TimeScale(), 0) << "still paused";

    Click(Centre(*CloseOf(gui->Setting.Get())));
    EXPECT_FALSE(gui->Setting->IsSelfActive());
    EXPECT_FALSE(gui->isSetting);
}

// Both panels open at once with the pause window: everything on the screen, no row over another.
TEST_F(StatsTableFlow, EveryRowStaysOnTheScreenAndInsideItsPanel) {
    OpenPause();
    // Called directly instead of clicking, as the test is about the layout and only needs both
    // panels open.
    gui->ActiveStatsTable();
    gui->ActiveSetting();
    // One frame with both panels shown before the rectangles are read.
    Frame();
    for (Entity* panel : {StatsPanel(), gui->Setting.Get()}) {
        const engine::RectF outer = panel->Get<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(outer.x, 0);
        EXPECT_GE(outer.y, 0);
        // The limits are the 1280 x 720 screen the run is laid out for.
        EXPECT_LE(outer.x + outer.w, 1280);
        EXPECT_LE(outer.y + outer.h, 720);
        std::vector<engine::RectTransform*> rects;
        // Without the flag for inactive objects, so only the parts now shown are measured.
        panel->FindAllInChildren(rects);
        std::vector<engine::RectF> rows;
        for (engine::RectTransform* rt : rects) {
            const engine::RectF r = rt->ScreenRect();
            // Half a unit of tolerance keeps rounding in the layout from counting as an overflow.
            EXPECT_GE(r.x, outer.x - 0.5f) << rt->entity().name;
            EXPECT_GE(r.y, outer.y - 0.5f) << rt->entity().name;
            EXPECT_LE(r.x + r.w, outer.x + outer.w + 0.5f) << rt->entity().name;
            EXPECT_LE(r.y + r.h, outer.y + outer.h + 0.5f) << rt->entity().name;
            // rfind with position 0 matches only at the start of the name, so this is a prefix
            // test.
            if (rt->entity().name.rfind("Row_", 0) == 0) rows.push_back(r);
        }
        EXPECT_GE(rows.size(), 3u);
        // Each row must start at or below the end of the one before: after a row at y 100 with
        // height 40, the next may start at 140 at the earliest. This needs the rows to be found
        // from top to bottom.
        for (size_t i = 1; i < rows.size(); ++i)
            EXPECT_GE(rows[i].y, rows[i - 1].y + rows[i - 1].h) << "rows " << i - 1 << " and " << i;
    }
    engine::Transform* windowObject = gui->Pause->transform.Find("Window");
    ASSERT_NE(windowObject, nullptr);
    const engine::RectF window = windowObject->entity().Get<engine::RectTransform>()->ScreenRect();
    const engine::RectF left = StatsPanel()->Get<engine::RectTransform>()->ScreenRect();
    // The stats panel sits on the left, so its right edge may touch the window's left edge but not
    // pass it.
    EXPECT_LE(left.x + left.w, window.x) << "the stats panel leaves the pause window free";
}

} // namespace
