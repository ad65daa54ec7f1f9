// The boss warning and the edge markers on the real run scene, headless: the banner names each
// scheduled boss three seconds ahead on both maps, and markers point to bosses and chests off screen.
#include <gtest/gtest.h>

#include "content/spawning/SpawnDirectors.h"
#include "engine/core/World.h"
#include "engine/platform/Platform.h"
#include "engine/render/CameraFollow.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiText.h"
#include "game/chests/Chest.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/hud/BossAlert.h"
#include "game/hud/EdgeMarkers.h"
#include "game/meta/Comfort.h"
#include "game/spawning/SpawnDirector.h"
#include "support/RealRun.h"

namespace {

class RunAlerts : public test_support::RealRun {
  protected:
    void Start(int map) { Boot(test_support::DebugRun(map)); }
};

TEST_F(RunAlerts, BannerNamesEachScheduledBossThreeSecondsAhead) {
    for (int map : {1, 2}) {
        SCOPED_TRACE(map == 1 ? "dungeon" : "jungle");
        Start(map);
        auto* alert = Find<game::BossAlert>();
        game::SpawnDirector* d = content::FindSpawnDirector(W());
        ASSERT_NE(alert, nullptr);
        ASSERT_NE(d, nullptr);
        ASSERT_FALSE(d->bossCalls.empty()) << "the director publishes its schedule";
        engine::Entity* banner = alert->banner.Get();
        ASSERT_NE(banner, nullptr);
        const double first = d->bossCalls.front().at;
        RunTo(first - 3.2);
        EXPECT_FALSE(banner->IsSelfActive()) << "not yet";
        RunTo(first - 2.9);
        EXPECT_TRUE(banner->IsSelfActive());
        const auto* boss = d->bossCalls.front().boss->Get<game::Enemy>();
        EXPECT_EQ(alert->t_name->text, boss->EnemyName);
        RunTo(first + 0.1);
        EXPECT_FALSE(banner->IsSelfActive()) << "gone once the boss is there";
        EXPECT_EQ(d->tally.bossesMet, 1);
    }
}

TEST(EdgeMarkerPlace, OnTheInsetBandTowardsTheTarget) {
    const engine::Vec2 size{1280, 720};
    struct Case {
        engine::Vec2 target;
        bool shown;
        engine::Vec2 at;
        int direction;
    };
    const Case cases[] = {
        {{640, 360}, false, {}, 0},          // the centre
        {{1280, 0}, false, {}, 0},           // a corner is still on screen
        {{3000, 360}, true, {1240, 360}, 0}, // right
        {{640, 2000}, true, {640, 680}, 2},  // above
        {{-500, 360}, true, {40, 360}, 4},   // left
        {{640, -90}, true, {640, 40}, 6},    // below
        {{-1000, 2000}, true, {}, 3},        // up and left: a corner band, the diagonal arrow
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.target.x << "," << c.target.y);
        const auto spot = game::EdgeMarkers::Place(c.target, size, 40);
        ASSERT_EQ(spot.has_value(), c.shown);
        if (!spot) continue;
        EXPECT_EQ(spot->direction, c.direction);
        EXPECT_GE(spot->at.x, 40 - 1e-3f);
        EXPECT_LE(spot->at.x, 1240 + 1e-3f);
        EXPECT_GE(spot->at.y, 40 - 1e-3f);
        EXPECT_LE(spot->at.y, 680 + 1e-3f);
        if (c.at.x != 0 || c.at.y != 0) {
            EXPECT_NEAR(spot->at.x, c.at.x, 1e-3f);
            EXPECT_NEAR(spot->at.y, c.at.y, 1e-3f);
        }
    }
    // A deeper band at the top keeps markers off the level bar and the clock; the other edges stay.
    const auto above = game::EdgeMarkers::Place({640, 2000}, size, 40, 132);
    ASSERT_TRUE(above.has_value());
    EXPECT_NEAR(above->at.y, 720 - 132, 1e-3f);
    EXPECT_NEAR(above->at.x, 640, 1e-3f);
    const auto upLeft = game::EdgeMarkers::Place({-1000, 2000}, size, 40, 132);
    ASSERT_TRUE(upLeft.has_value());
    EXPECT_LE(upLeft->at.y, 720 - 132 + 1e-3f);
    const auto below = game::EdgeMarkers::Place({640, -90}, size, 40, 132);
    ASSERT_TRUE(below.has_value());
    EXPECT_NEAR(below->at.y, 40, 1e-3f);
}

// A boss and an unopened chest far off screen get a marker each, in their colours and on the
// side they are on; an opened chest and a dead boss lose theirs.
TEST_F(RunAlerts, MarkersPointToBossesAndUnopenedChestsOffScreen) {
    Start(2);
    auto* markers = Find<game::EdgeMarkers>();
    game::SpawnDirector* d = content::FindSpawnDirector(W());
    ASSERT_NE(markers, nullptr);
    ASSERT_NE(d, nullptr);
    RunTo(d->bossCalls.front().at + 0.5);
    ASSERT_EQ(d->bossesBrought.size(), 1u);
    engine::Entity* boss = d->bossesBrought.front().Get();
    const engine::Vec3 hero = W().FindByTag("Player")->transform.Position();
    // Only this boss and the chest placed below may be off screen: chests the run dropped so far
    // come to the hero.
    std::vector<engine::Entity*> dropped;
    W().FindAllByTag("Chest", dropped);
    for (engine::Entity* c : dropped)
        c->transform.SetPosition(hero);
    boss->transform.SetPosition(hero + engine::Vec3{-80, 0, 0});
    engine::Entity* chest =
        W().Clone(W().FindTemplate("chest"), hero + engine::Vec3{0, 60, 0}, engine::Quat::Identity());
    ASSERT_NE(chest, nullptr);
    W().Tick(1.0f / 60.0f);
    W().Tick(1.0f / 60.0f);
    auto shown = [&] {
        std::vector<const game::EdgeMarkers::Marker*> out;
        for (const auto& m : markers->markers)
            if (m.root->IsSelfActive()) out.push_back(&m);
        return out;
    };
    auto list = shown();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->arrow->lookName, "ui_edge_arrow_4") << "the boss is to the left";
    EXPECT_EQ(list[0]->arrow->color, markers->bossColor);
    EXPECT_EQ(list[1]->arrow->lookName, "ui_edge_arrow_2") << "the chest is above";
    EXPECT_EQ(list[1]->icon->lookName, markers->chestIcon);
    // The boss shows its bar at the top; the chest's marker keeps below it.
    int barParts = 0;
    for (const auto& part : markers->keepBelow) {
        ASSERT_TRUE(part);
        if (!part->IsActiveInTree()) continue;
        ++barParts;
        const engine::RectF bar = part->Get<engine::RectTransform>()->ScreenRect();
        const engine::RectF mark = list[1]->root->Get<engine::RectTransform>()->ScreenRect();
        EXPECT_GE(mark.y, bar.y + bar.h) << part->name << " is covered by the chest's marker";
    }
    EXPECT_GT(barParts, 0) << "the boss bar shows";

    boss->SetTag("Die");                                        // as a boss that died
    chest->transform.SetPosition(hero + engine::Vec3{1, 0, 0}); // on screen
    W().Tick(1.0f / 60.0f);
    EXPECT_TRUE(shown().empty());
}

// A chest off to the right at the height of the skill icons under the pause button: its marker
// slides down the edge past the icons, at any HUD size, instead of hiding under them.
TEST_F(RunAlerts, RightEdgeMarkerKeepsClearOfTheSkillIcons) {
    Start(2);
    StopWaves();
    auto* markers = Find<game::EdgeMarkers>();
    engine::Entity* row = W().Find("LevelUpCanvas/SkillIcons");
    ASSERT_TRUE(markers && row);
    int shownIcons = 0;
    for (engine::Transform* icon : row->transform.Children())
        if (shownIcons < 4) icon->entity().Activate(true), ++shownIcons;
    ASSERT_EQ(shownIcons, 4);
    std::vector<engine::Entity*> dropped;
    W().FindAllByTag("Chest", dropped);
    for (engine::Entity* c : dropped)
        W().Destroy(c);
    const engine::Vec3 hero = W().FindByTag("Player")->transform.Position();
    engine::Entity* chest =
        W().Clone(W().FindTemplate("chest"), hero + engine::Vec3{200, 0, 0}, engine::Quat::Identity());
    ASSERT_NE(chest, nullptr);
    for (float hud : {1.0f, 1.5f}) {
        SCOPED_TRACE(hud);
        W().Service<game::Comfort>()->uiScale = hud;
        Frames(2);
        const engine::RectF icons =
            row->transform.Children().front()->entity().Get<engine::RectTransform>()->ScreenRect();
        // Far to the right, on the line from the screen's middle through the icons' middle.
        const engine::Camera2D view = engine::CameraFollow::Main(W())->View(1280, 720);
        const engine::Vec2 middle = view.WorldToScreen(hero.xy());
        const float perUnit = view.WorldToScreen(hero.xy() + engine::Vec2{1, 0}).x - middle.x;
        const float dx = 1280 - middle.x, dy = icons.y + icons.h * 0.5f - middle.y;
        chest->transform.SetPosition(hero + engine::Vec3{dx / perUnit * 4, -dy / perUnit * 4, 0});
        Frames(2);
        const game::EdgeMarkers::Marker* mark = nullptr;
        for (const auto& m : markers->markers)
            if (m.root->IsSelfActive()) mark = &m;
        ASSERT_NE(mark, nullptr);
        EXPECT_EQ(mark->arrow->lookName, "ui_edge_arrow_0") << "to the right";
        const engine::RectF r = mark->root->Get<engine::RectTransform>()->ScreenRect();
        EXPECT_GT(r.x + r.w, 1280 - 100) << "still on the right edge";
        for (engine::Transform* icon : row->transform.Children()) {
            if (!icon->entity().IsSelfActive()) continue;
            const engine::RectF i = icon->entity().Get<engine::RectTransform>()->ScreenRect();
            const bool apart = r.x + r.w <= i.x || i.x + i.w <= r.x || r.y + r.h <= i.y || i.y + i.h <= r.y;
            EXPECT_TRUE(apart) << "the marker covers " << icon->entity().name;
        }
    }
}

} // namespace
