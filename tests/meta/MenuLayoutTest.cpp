// The menu's panels: each modal on its own canvas above the main one (so focus stays inside it),
// everything but the main menu hidden at start, eleven shop cards and the six settings controls.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/meta/MenuHud.h"
#include "content/meta/PowerUpCatalog.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace {

const engine::Canvas* CanvasOf(const engine::Entity* go) {
    return go ? go->FindInParents<engine::Canvas>() : nullptr;
}

TEST(MenuLayout, ModalsSitOnTheirOwnCanvasesAndStartHidden) {
    engine::World world;
    const content::MenuRefs menu = content::BuildMenuHud(world);
    EXPECT_TRUE(menu.mainPanel->IsSelfActive());
    EXPECT_FALSE(menu.heroPanel->IsSelfActive());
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
    EXPECT_GT(CanvasOf(menu.noticePanel.Get())->sortingOrder,
              CanvasOf(menu.settingsPanel.Get())->sortingOrder);
}

// The title never runs under the records plate or the gold plate, on wide windows or on 4:3 ones.
TEST(MenuLayout, TitleKeepsBetweenTheCornerPlates) {
    engine::World world;
    const content::MenuRefs menu = content::BuildMenuHud(world);
    ASSERT_TRUE(menu.title && menu.goldText);
    EXPECT_TRUE(menu.title->shrinkToFit);
    const engine::Entity* records = nullptr;
    for (engine::Transform* child : menu.title->entity().transform.Parent()->Children())
        if (child->entity().name == "Records") records = &child->entity();
    ASSERT_NE(records, nullptr);
    const engine::Entity* gold = &menu.goldText->entity().transform.Parent()->entity();
    for (engine::Vec2 screen : {engine::Vec2{800, 600}, engine::Vec2{1024, 768}, engine::Vec2{1280, 720},
                                engine::Vec2{1920, 1080}}) {
        menu.canvas->SetScreenSize(screen);
        const engine::RectF title = menu.title->Get<engine::RectTransform>()->ScreenRect();
        for (const engine::Entity* plate : {records, gold}) {
            const engine::RectF p = plate->Get<engine::RectTransform>()->ScreenRect();
            const bool apart = title.x + title.w <= p.x || p.x + p.w <= title.x || title.y + title.h <= p.y ||
                               p.y + p.h <= title.y;
            EXPECT_TRUE(apart) << plate->name << " at " << screen.x << "x" << screen.y;
        }
    }
}

TEST(MenuLayout, ShopAndSettingsHoldEveryControl) {
    engine::World world;
    const content::MenuRefs menu = content::BuildMenuHud(world);
    std::set<std::string> names;
    for (size_t i = 0; i < content::kPowerUpCount; ++i) {
        const content::PowerUpCardRefs& card = menu.powerUps[i];
        ASSERT_TRUE(card.root && card.name && card.level && card.effect && card.buy && card.price &&
                    card.maxed);
        EXPECT_TRUE(card.buy->entity().transform.IsChildOf(&menu.powerUpPanel->transform));
        EXPECT_FALSE(card.maxed->IsSelfActive());
        names.insert(card.name->text);
    }
    EXPECT_EQ(names.size(), content::kPowerUpCount);
    ASSERT_TRUE(menu.qualityDropdown && menu.resolutionDropdown);
    EXPECT_EQ(menu.qualityDropdown->options.size(), 3u);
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
