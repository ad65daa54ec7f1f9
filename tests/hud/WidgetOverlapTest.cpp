// No interactive widget of the real scenes covers another at the window sizes players use: the run's
// HUD with a full row of learnt skills, the pause screen with each side panel, the level-up cards and
// the main menu, at 800 x 480, 800 x 600, 1280 x 720, 1920 x 1080 and a phone held upright.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"
#include "game/hud/GUI_Manager.h"
#include "game/progression/LevelSystem.h"
#include "support/RealRun.h"

namespace {

using engine::Entity;
using engine::RectF;

// The tests boot the real game at one window size per test case, bring a screen up and let a few
// frames lay it out. Live then collects the screen rectangles of the widgets that can be used at
// that moment, and ExpectApart checks that each lies inside the window and that no two overlap.
// ExpectPanelBesidePause adds a check of whole side panels against the pause buttons. Frames have
// to run after each change of window, scene or panel, before the rectangles are read.
struct Size {
    int w, h;
};
// Every size runs each of the three parameterised tests, so these five make fifteen cases; a new
// entry adds three.
const Size kSizes[] = {{800, 480}, {800, 600}, {1280, 720}, {1920, 1080}, {720, 1280}};

// A copy of name and rectangle, so the list does not depend on the widget after it is taken.
struct Widget {
    std::string name;
    RectF rect;
};

// Two rectangles overlap only if they share more than half a pixel on both axes. With a from 0 to
// 100, b starting at 99.5 is still apart (99.5 + 0.5 < 100 is false), while b starting at 99
// overlaps if the heights do too.
bool Overlap(const RectF& a, const RectF& b) {
    const float gap = 0.5f; // touching edges are fine
    return a.x + gap < b.x + b.w && b.x + gap < a.x + a.w && a.y + gap < b.y + b.h && b.y + gap < a.y + a.h;
}

class WidgetOverlap : public test_support::RealRun, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        content::BootOptions boot;
        // Choosing a map starts in a run instead of the menu; the menu tests load scene 0
        // themselves.
        boot.map = 1;
        Boot(boot, test_support::RunSetup().Seed(4));
        // Comes after Boot, which creates the platform, and before the frames that lay the HUD out
        // for the new size.
        platform->input().SetWindowSize(GetParam().w, GetParam().h);
        Frames(2);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            Frame();
    }
    /// Live interactive widgets under the root named `under`, with the in-run skill icons if asked.
    std::vector<Widget> Live(const char* under, bool withIcons = false) {
        std::vector<Widget> out;
        std::vector<engine::UiSelectable*> selectables;
        for (Entity* root : platform->world().Roots())
            if (root->name == under) root->FindAllInChildren(selectables);
        // Disabled and hidden widgets are left out, since they cannot take a click meant for
        // another one.
        for (engine::UiSelectable* s : selectables)
            if (s->IsInteractable() && s->entity().IsActiveInTree())
                if (auto* rt = s->Get<engine::RectTransform>())
                    out.push_back({s->entity().name, rt->ScreenRect()});
        // The skill row sits beside the HUD's buttons; panels above cover both on purpose.
        if (Entity* icons = platform->world().Find("LevelUpCanvas/SkillIcons"); icons && withIcons)
            for (engine::Transform* child : icons->transform.Children())
                if (Entity* icon = &child->entity(); icon->IsActiveInTree())
                    if (auto* rt = icon->Get<engine::RectTransform>())
                        out.push_back({"icon " + icon->name, rt->ScreenRect()});
        return out;
    }
    // All checks are EXPECT, so one run reports every clash on a screen, with the moment and the
    // window size in the message.
    void ExpectApart(const std::vector<Widget>& widgets, const std::string& moment) {
        const Size size = GetParam();
        for (size_t i = 0; i < widgets.size(); ++i) {
            const RectF& r = widgets[i].rect;
            // Half a pixel of slack on each side allows for rounding in the scaled layout.
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= size.w + 0.5f &&
                        r.y + r.h <= size.h + 0.5f)
                << moment << " at " << size.w << "x" << size.h << ": " << widgets[i].name
                << " leaves the window";
            // Starting at i + 1 visits each pair once and never compares a widget with itself:
            // three widgets give 0-1, 0-2 and 1-2.
            for (size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(Overlap(r, widgets[j].rect))
                    << moment << " at " << size.w << "x" << size.h << ": " << widgets[i].name << " covers "
                    << widgets[j].name << " (" << r.x << "," << r.y << " " << r.w << "x" << r.h << " / "
                    << widgets[j].rect.x << "," << widgets[j].rect.y << " " << widgets[j].rect.w << "x"
                    << widgets[j].rect.h << ")";
        }
    }
    /// The open side panel covers none of the pause window's buttons.
    void ExpectPanelBesidePause() {
        Entity* pause = platform->world().Find("PanelCanvas/PausePanel");
        // A failed ASSERT here leaves only this helper; the calling test carries on with its next
        // step.
        ASSERT_NE(pause, nullptr);
        std::vector<engine::UiSelectable*> buttons;
        pause->FindAllInChildren(buttons);
        for (const char* name : {"StatsTable", "Inventory", "MagicBook", "Setting"}) {
            Entity* panel = platform->world().Find(std::string("PanelCanvas/") + name);
            // A panel that is not found is skipped, so the caller need not say which one it has
            // open.
            if (!panel) continue;
            const RectF p = panel->Get<engine::RectTransform>()->ScreenRect();
            // The whole panel rectangle is compared, not just its buttons, so even an empty part
            // of it may not lie over a pause button.
            for (engine::UiSelectable* b : buttons)
                EXPECT_FALSE(Overlap(p, b->Get<engine::RectTransform>()->ScreenRect()))
                    << "at " << GetParam().w << "x" << GetParam().h << ": side panel " << name
                    << " covers the pause window's " << b->entity().name;
        }
    }
    // Null when no object is tagged as the player or it has no level system; the caller asserts on
    // it.
    game::LevelSystem* Levels() {
        Entity* hero = platform->world().FindByTag("Player");
        return hero ? hero->Get<game::LevelSystem>() : nullptr;
    }
};

TEST_P(WidgetOverlap, RunHudWithEveryIconPauseScreenAndCards) {
    // A full row of learnt skills beside the speed and pause buttons.
    if (Entity* icons = platform->world().Find("LevelUpCanvas/SkillIcons")) {
        // Caps the row at the first eight icons. The comma keeps the activation and the count
        // under the same if, so nothing past the eighth is touched.
        int shown = 0;
        for (engine::Transform* child : icons->transform.Children())
            if (shown < 8) child->entity().Activate(true), ++shown;
    }
    Frames(2);
    ExpectApart(Live("HudCanvas", true), "the run's HUD");

    // The panels are opened through the game's own menu methods, so the layout tested is the one
    // those calls produce.
    auto* gui = platform->world().Find("GameManager")->Get<game::GUI_Manager>();
    gui->ActivePauseMenu();
    // Member function pointers let one body test all four panels, while the pause menu stays open
    // from the call above.
    for (void (game::GUI_Manager::*open)() :
         {&game::GUI_Manager::ActiveStatsTable, &game::GUI_Manager::ActiveInventory,
          &game::GUI_Manager::ActiveMagicBook, &game::GUI_Manager::ActiveSetting}) {
        (gui->*open)();
        Frames(2);
        ExpectApart(Live("PanelCanvas"), "the pause screen with a side panel");
        ExpectPanelBesidePause();
    }
    gui->Continue();
    Frames(1);

    game::LevelSystem* levels = Levels();
    ASSERT_NE(levels, nullptr);
    // Gives exactly what is missing for the next level: with 3 of 10 gained it would add 7.
    levels->TakeExp(levels->targetExp - levels->curExp);
    // The choice need not open in the same frame, so up to 30 frames are allowed and the wait ends
    // as soon as it does.
    for (int i = 0; i < 30 && !levels->IsChoosing(); ++i)
        Frames(1);
    Frames(2);
    ExpectApart(Live("LevelUpCanvas"), "the level-up cards");
}

TEST_P(WidgetOverlap, MainMenu) {
    platform->world().LoadSceneNow(0);
    // The size is set again after the scene load, and the frames below then lay out the menu for
    // it.
    platform->input().SetWindowSize(GetParam().w, GetParam().h);
    Frames(3);
    ExpectApart(Live("MenuCanvas"), "the main menu");
}

// Every menu panel fits the window, the wide ones (the shop, the hero row) on 4:3 windows too.
TEST_P(WidgetOverlap, MenuPanelsStayOnScreen) {
    platform->world().LoadSceneNow(0);
    platform->input().SetWindowSize(GetParam().w, GetParam().h);
    Frames(2);
    struct Panel {
        const char* canvas;
        const char* root;
    };
    const Panel panels[] = {{"MenuCanvas", "ChooseCharacter"},
                            {"PowerUpCanvas", "PowerUp"},
                            {"StatisticsCanvas", "Statistics"},
                            {"SettingsCanvas", "Settings"},
                            {"ChooseMapCanvas", "ChooseMap"}};
    for (const Panel& p : panels) {
        // Canvases are looked up among the world's roots by name, and the panel is then searched
        // for below its canvas.
        Entity* canvas = nullptr;
        for (Entity* root : platform->world().Roots())
            if (root->name == p.canvas) canvas = root;
        ASSERT_NE(canvas, nullptr) << p.canvas;
        engine::Transform* panel = canvas->transform.Find(p.root);
        ASSERT_NE(panel, nullptr) << p.root;
        engine::Transform* menu = canvas->transform.Find("Menu");
        // The hero choice shares MenuCanvas with the main menu. Without hiding the menu, Live
        // would collect both and report the panel as covering the buttons behind it. For the other
        // panels this stays null and nothing is hidden.
        Entity* main = menu && panel->entity().name == "ChooseCharacter" ? &menu->entity() : nullptr;
        if (main) main->Activate(false);
        panel->entity().Activate(true);
        Frames(2);
        ExpectApart(Live(p.canvas), std::string("the menu's ") + p.root);
        // Checks the frame of the panel as well, because ExpectApart sees only interactive widgets
        // and a wide window could stick out around them. Panels without a child named Window skip
        // this.
        if (engine::Transform* window = panel->Find("Window")) {
            const RectF r = window->entity().Get<engine::RectTransform>()->ScreenRect();
            EXPECT_TRUE(r.x >= -0.5f && r.x + r.w <= GetParam().w + 0.5f && r.y >= -0.5f &&
                        r.y + r.h <= GetParam().h + 0.5f)
                << "the menu's " << p.root << " window leaves the " << GetParam().w << "x" << GetParam().h
                << " window";
        }
        // Puts the menu back as it was, so the next panel is measured without this one open.
        panel->entity().Activate(false);
        if (main) main->Activate(true);
    }
}

// Names each case by its size, such as 800x480, instead of by index. The names have to be unique
// and may hold only letters, digits and underscores, which is why the separator is an x.
INSTANTIATE_TEST_SUITE_P(WindowSizes, WidgetOverlap, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

} // namespace
