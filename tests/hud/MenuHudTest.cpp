// The menu layout: the seven heroes in "IDChar" order with their looks, the map choice hidden and
// blocking, and the locked heroes' unlock controls.
#include "HudTestSupport.h"

#include "content/meta/MenuHud.h"
#include "content/meta/MenuViews.h"
#include "engine/core/World.h"

namespace {

// The tests build the menu layout in the headless UI world and read it through the references that
// BuildMenuHud returns. The first checks texts, portraits, unlock controls and hidden panels, then
// casts rays at the play button to see what would receive a click. The second gives the portraits
// to a HeroChoiceView and moves the pointer by events, watching which hero's stats are active. In
// both, a hero's index in the list is its id, so the order of the portraits matters.
class MenuHud : public hudtest::UiWorld {};

TEST_F(MenuHud, BuildsTheMenuWithSevenHeroesAndAHiddenMapChoice) {
    const content::MenuRefs menu = content::BuildMenuHud(world);
    EXPECT_EQ(menu.title->text, "HORDEBREAK");
    EXPECT_FALSE(menu.subtitle->text.empty());
    // A missing button ends the test here, before the lines below follow these references.
    for (const engine::Ref<engine::UiButton>& b :
         {menu.playButton, menu.powerUpsButton, menu.settingsButton, menu.quitButton, menu.dungeonButton,
          menu.jungleButton, menu.mapCloseButton})
        ASSERT_TRUE(b);
    EXPECT_EQ(menu.dungeonButton->entity().FindInChildren<engine::UiText>(true)->text, "Dungeon");
    EXPECT_EQ(menu.jungleButton->entity().FindInChildren<engine::UiText>(true)->text, "Jungle");
    EXPECT_TRUE(menu.goldText && menu.killsText && menu.timeText);

    const char* looks[] = {"hero_warrior", "hero_boomman",  "hero_archer",      "hero_rogue",
                           "hero_mage",    "hero_arbelist", "hero_plaguedoctor"};
    const char* names[] = {"Warrior", "BoomMan", "Archer", "Rogue", "Mage", "Arbelist", "Plague Doctor"};
    // The start value lies far left of any screen position, so the first portrait passes and each
    // later one must lie further right.
    float lastX = -1e9f;
    for (size_t i = 0; i < 7; ++i) {
        const content::HeroPortraitRefs& h = menu.heroes[i];
        ASSERT_TRUE(h.button && h.portrait && h.name) << i;
        EXPECT_EQ(h.portrait->lookName, looks[i]);
        EXPECT_EQ(h.name->text, names[i]);
        // Ids 5 and 6, Arbelist and Plague Doctor, are the locked ones. For ids 0 to 4 the three
        // unlock references must be null, not just hidden.
        const bool locked = i >= 5;
        EXPECT_EQ(bool(h.buy), locked) << names[i];
        EXPECT_EQ(bool(h.buyByAds), locked);
        EXPECT_EQ(bool(h.owned), locked);
        if (locked) {
            EXPECT_FALSE(h.owned->IsSelfActive());
        }
        const float x = h.button->ScreenRect().x;
        EXPECT_GT(x, lastX) << "left to right in id order";
        lastX = x;
    }

    EXPECT_FALSE(menu.mapPanel->IsSelfActive());
    EXPECT_FALSE(menu.powerUpPanel->IsSelfActive());
    EXPECT_FALSE(menu.settingsPanel->IsSelfActive());
    Frame();
    const engine::RectF play = menu.playButton->ScreenRect();
    const engine::Vec2 centre{play.x + play.w / 2, play.y + play.h / 2};
    EXPECT_EQ(ui.Raycast(centre), menu.playButton.Get());
    // The same point is tested twice: it hits the play button while the map panel is hidden, and
    // something else once the panel is active.
    menu.mapPanel->Activate(true);
    engine::UiElement* hit = ui.Raycast(centre);
    ASSERT_NE(hit, nullptr);
    // Whatever part of the panel is on top may take the hit, so only its place under the panel is
    // checked.
    EXPECT_TRUE(hit->entity().transform.IsChildOf(&menu.mapPanel->transform))
        << "the map choice covers the menu";
}

// The stats under the hero row follow the portrait pointed at, stay through the gaps between
// portraits, and go back to the chosen hero once the pointer leaves the row.
TEST_F(MenuHud, HeroStatsFollowThePointerAndFallBackToTheChosenHero) {
    const content::MenuRefs menu = content::BuildMenuHud(world);
    // The hero panel takes the main panel's place, so the portraits are active and can be pointed
    // at.
    menu.mainPanel->Activate(false);
    menu.heroPanel->Activate(true);
    auto* view = world.CreateObject("HeroChoiceView")->Add<content::HeroChoiceView>();
    view->heroes = menu.heroes;
    // Every active index is collected, not just the first, so two heroes showing stats at once
    // would fail the comparison.
    auto shown = [&] {
        std::vector<int> out;
        for (int i = 0; i < 7; ++i)
            if (menu.heroes[i].stats.root->IsSelfActive()) out.push_back(i);
        return out;
    };
    // The first frame delivers the move, and the second gives the view time to react to it
    // whatever the update order.
    auto pointAt = [&](engine::Vec2 at) {
        Frame({hudtest::MouseMove(at)});
        Frame();
    };
    pointAt(Centre(menu.heroes[4].button->ScreenRect()));
    EXPECT_EQ(shown(), std::vector<int>{4});
    const engine::RectF mage = menu.heroes[4].button->ScreenRect();
    // Five pixels left of the Mage's edge, at half its height, the pointer is off the portrait but
    // still within the row, so index 4 must stay.
    pointAt({mage.x - 5, mage.y + mage.h / 2}); // between the Rogue and the Mage
    EXPECT_EQ(shown(), std::vector<int>{4});
    // This point is outside the row, so the stats return to the chosen hero.
    pointAt({640, 700});
    EXPECT_EQ(shown(), std::vector<int>{0}) << "the chosen hero (IDChar 0 without preferences)";
}

} // namespace
