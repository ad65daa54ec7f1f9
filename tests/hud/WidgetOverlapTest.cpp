// No interactive widget of the real scenes covers another at the window sizes players use: the run's
// HUD with a full row of learnt skills, the pause screen with each side panel, the level-up cards and
// the main menu, at 800 x 480, 1280 x 720 and 1920 x 1080.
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

struct Size {
    int w, h;
};
const Size kSizes[] = {{800, 480}, {1280, 720}, {1920, 1080}};

struct Widget {
    std::string name;
    RectF rect;
};

bool Overlap(const RectF& a, const RectF& b) {
    const float gap = 0.5f; // touching edges are fine
    return a.x + gap < b.x + b.w && b.x + gap < a.x + a.w && a.y + gap < b.y + b.h && b.y + gap < a.y + a.h;
}

class WidgetOverlap : public test_support::RealRun, public ::testing::WithParamInterface<Size> {
  protected:
    void SetUp() override {
        content::BootOptions boot;
        boot.map = 1;
        Boot(boot, test_support::RunSetup().Seed(4));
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
    void ExpectApart(const std::vector<Widget>& widgets, const std::string& moment) {
        const Size size = GetParam();
        for (size_t i = 0; i < widgets.size(); ++i) {
            const RectF& r = widgets[i].rect;
            EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= size.w + 0.5f &&
                        r.y + r.h <= size.h + 0.5f)
                << moment << " at " << size.w << "x" << size.h << ": " << widgets[i].name
                << " leaves the window";
            for (size_t j = i + 1; j < widgets.size(); ++j)
                EXPECT_FALSE(Overlap(r, widgets[j].rect))
                    << moment << " at " << size.w << "x" << size.h << ": " << widgets[i].name << " covers "
                    << widgets[j].name << " (" << r.x << "," << r.y << " " << r.w << "x" << r.h << " / "
                    << widgets[j].rect.x << "," << widgets[j].rect.y << " " << widgets[j].rect.w << "x"
                    << widgets[j].rect.h << ")";
        }
    }
    game::LevelSystem* Levels() {
        Entity* hero = platform->world().FindByTag("Player");
        return hero ? hero->Get<game::LevelSystem>() : nullptr;
    }
};

TEST_P(WidgetOverlap, RunHudWithEveryIconPauseScreenAndCards) {
    // A full row of learnt skills beside the speed and pause buttons.
    if (Entity* icons = platform->world().Find("LevelUpCanvas/SkillIcons")) {
        int shown = 0;
        for (engine::Transform* child : icons->transform.Children())
            if (shown < 8) child->entity().Activate(true), ++shown;
    }
    Frames(2);
    ExpectApart(Live("HudCanvas", true), "the run's HUD");

    auto* gui = platform->world().Find("GameManager")->Get<game::GUI_Manager>();
    gui->ActivePauseMenu();
    for (void (game::GUI_Manager::*open)() :
         {&game::GUI_Manager::ActiveStatsTable, &game::GUI_Manager::ActiveInventory,
          &game::GUI_Manager::ActiveMagicBook, &game::GUI_Manager::ActiveSetting}) {
        (gui->*open)();
        Frames(2);
        ExpectApart(Live("PanelCanvas"), "the pause screen with a side panel");
    }
    gui->Continue();
    Frames(1);

    game::LevelSystem* levels = Levels();
    ASSERT_NE(levels, nullptr);
    levels->TakeExp(levels->targetExp - levels->curExp);
    for (int i = 0; i < 30 && !levels->IsChoosing(); ++i)
        Frames(1);
    Frames(2);
    ExpectApart(Live("LevelUpCanvas"), "the level-up cards");
}

TEST_P(WidgetOverlap, MainMenu) {
    platform->world().LoadSceneNow(0);
    platform->input().SetWindowSize(GetParam().w, GetParam().h);
    Frames(3);
    ExpectApart(Live("MenuCanvas"), "the main menu");
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, WidgetOverlap, ::testing::ValuesIn(kSizes), [](const auto& info) {
    return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
});

} // namespace
