// The menu's panels: each modal on its own canvas above the main one (so focus stays inside it),
// everything but the main menu hidden at start, eleven shop cards and the six settings controls.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "content/meta/MenuHud.h"
#include "content/meta/PowerUpCatalog.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

// Builds the real menu in a bare world and checks its structure and geometry. One test walks from
// the modals up to their canvases, one lays the menu out at six window sizes and compares screen
// rectangles, and one goes through the shop cards, settings controls and hero portraits. Each test
// makes its own world and reaches the menu through the references the builder returns, so no state
// passes between them. Rectangles are read after a tick at the new size, not straight after the
// resize.
const engine::Canvas* CanvasOf(const engine::Entity* go) {
    return go ? go->FindInParents<engine::Canvas>() : nullptr;
}

TEST(MenuLayout, ModalsSitOnTheirOwnCanvasesAndStartHidden) {
    engine::World world;
    const content::MenuRefs menu = content::BuildMenuHud(world);
    EXPECT_TRUE(menu.mainPanel->IsSelfActive());
    EXPECT_FALSE(menu.heroPanel->IsSelfActive());
    // Seeded with the main canvas, so a modal left on that one fails the insert below just as two
    // modals sharing a canvas would.
    std::set<const engine::Canvas*> canvases{menu.canvas.Get()};
    for (const engine::Ref<engine::Entity>& modal :
         {menu.mapPanel, menu.powerUpPanel, menu.statsPanel, menu.settingsPanel, menu.noticePanel}) {
        ASSERT_TRUE(modal);
        EXPECT_FALSE(modal->IsSelfActive()) << modal->name;
        const engine::Canvas* c = CanvasOf(modal.Get());
        ASSERT_NE(c, nullptr);
        EXPECT_GT(c->sortingOrder, menu.canvas->sortingOrder) << modal->name;
        EXPECT_TRUE(canvases.insert(c).second) << modal->name << " shares a canvas";
    }
    // The notice has to show above an open settings panel too, so sorting above the main canvas is
    // not enough for it.
    EXPECT_GT(CanvasOf(menu.noticePanel.Get())->sortingOrder,
              CanvasOf(menu.settingsPanel.Get())->sortingOrder);
}

// Two rectangles are apart when one ends at or before the start of the other on either axis.
// Touching edges count as apart: a rectangle spanning 0 to 100 and another starting at 100 pass,
// as 100 <= 100.
bool Apart(const engine::RectF& a, const engine::RectF& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

// Half a unit of slack on each side allows for rounding: on a screen 800 wide, a right edge at
// 800.4 passes and one at 801 fails.
bool Inside(const engine::RectF& r, engine::Vec2 screen) {
    return r.x >= -0.5f && r.y >= -0.5f && r.x + r.w <= screen.x + 0.5f && r.y + r.h <= screen.y + 0.5f;
}

engine::RectF ScreenRectOf(const engine::Entity* go) {
    return go->Get<engine::RectTransform>()->ScreenRect();
}

constexpr engine::Vec2 kScreens[] = {{800, 600},   {1024, 768}, {1280, 720},
                                     {1920, 1080}, {720, 1280}, {768, 1024}};

// The titles never run under the records plate or the gold plate, on wide, 4:3 or upright windows,
// and never shrink to a sliver to keep clear of them.
TEST(MenuLayout, TitlesKeepClearOfTheCornerPlates) {
    engine::World world;
    const content::MenuRefs menu = content::BuildMenuHud(world);
    ASSERT_TRUE(menu.title && menu.goldText);
    EXPECT_TRUE(menu.title->shrinkToFit);
    const engine::Entity* records = nullptr;
    // The plate is found by name among the title's siblings, so renaming it in the menu stops the
    // test at the assert below.
    for (engine::Transform* child : menu.title->entity().transform.Parent()->Children())
        if (child->entity().name == "Records") records = &child->entity();
    ASSERT_NE(records, nullptr);
    const engine::Entity* gold = &menu.goldText->entity().transform.Parent()->entity();
    const engine::Entity* heroTitle = nullptr;
    for (engine::Transform* child : menu.heroPanel->transform.Children())
        if (child->entity().name == "Title") heroTitle = &child->entity();
    ASSERT_NE(heroTitle, nullptr);
    // Both parts start hidden; they are switched on so that the hero title and the stats are
    // measured as shown.
    menu.heroPanel->Activate(true);
    menu.heroes[3].stats.root->Activate(true);
    for (engine::Vec2 screen : kScreens) {
        SCOPED_TRACE(std::to_string(int(screen.x)) + "x" + std::to_string(int(screen.y)));
        menu.canvas->SetScreenSize(screen);
        world.Tick(1.0f / 60);
        const float scale = menu.canvas->ScaleFactor();
        const engine::RectF title = ScreenRectOf(&menu.title->entity());
        for (const engine::Entity* plate : {records, gold})
            EXPECT_TRUE(Apart(title, ScreenRectOf(plate))) << plate->name;
        // The minimum is in canvas units: at a scale factor of 0.5 the title needs at least 280 on
        // screen.
        EXPECT_GE(title.w, 560 * scale) << "room for the title at a readable size";
        EXPECT_TRUE(Apart(ScreenRectOf(heroTitle), ScreenRectOf(gold)));
        EXPECT_TRUE(Inside(ScreenRectOf(menu.heroes[3].stats.root.Get()), screen)) << "the hero's stats";
    }
}

TEST(MenuLayout, ShopAndSettingsHoldEveryControl) {
    engine::World world;
    const content::MenuRefs menu = content::BuildMenuHud(world);
    std::set<std::string> names;
    for (size_t i = 0; i < content::kPowerUpCount; ++i) {
        const content::PowerUpCardRefs& card = menu.powerUps[i];
        // Stops the test at a missing reference, since the lines below dereference these.
        ASSERT_TRUE(card.root && card.name && card.level && card.effect && card.buy && card.price &&
                    card.maxed);
        EXPECT_TRUE(card.buy->entity().transform.IsChildOf(&menu.powerUpPanel->transform));
        EXPECT_FALSE(card.maxed->IsSelfActive());
        names.insert(card.name->text);
    }
    // A set drops repeats, so equal sizes mean that no two cards carry the same name.
    EXPECT_EQ(names.size(), content::kPowerUpCount);
    ASSERT_TRUE(menu.qualityDropdown && menu.resolutionDropdown);
    EXPECT_EQ(menu.qualityDropdown->options.size(), 3u);
    // Text and order both count, since the resolution setting goes by the position of the chosen
    // entry.
    EXPECT_EQ(menu.resolutionDropdown->options,
              (std::vector<std::string>{"1920 x 1080", "1280 x 720", "800 x 480"}));
    for (const engine::Ref<engine::UiToggle>& t :
         {menu.fullScreenToggle, menu.floatingTextToggle, menu.musicToggle, menu.effectsToggle}) {
        ASSERT_TRUE(t);
        EXPECT_TRUE(t->entity().transform.IsChildOf(&menu.settingsPanel->transform));
    }
    for (const content::HeroPortraitRefs& hero : menu.heroes) {
        ASSERT_TRUE(hero.stats.root);
        EXPECT_FALSE(hero.stats.root->IsSelfActive());
        EXPECT_EQ(hero.stats.name->text, hero.name->text);
    }
}

} // namespace
