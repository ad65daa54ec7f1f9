// The instant items: clear screen, freeze, gather, extra life; and the short pickup delay every
// item has after it is placed.
#include "RunItemsFixture.h"

#include <cmath>

#include "engine/physics/CircleShape.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape.h"
#include "game/ads/ADSManager.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/items/Item_ActiveCollider.h"
#include "game/pickups/ExpDrop.h"

namespace items_test {
namespace {

TEST_F(RunItems, AnItemIsInertForItsFirstFifthOfASecond) {
    Boot();
    const float damage = war->baseDamage;
    engine::Entity* blade = Drop("Item_015");
    auto* col = blade->Get<engine::Shape>();
    ASSERT_NE(col, nullptr);
    Advance(0.1f);
    EXPECT_FALSE(col->Enabled());
    EXPECT_FLOAT_EQ(war->baseDamage, damage);
    Advance(0.2f);
    EXPECT_FLOAT_EQ(war->baseDamage, damage + 2);
}

TEST_F(RunItems, ClearScreenKillsEveryEnemyAndSweepsTheirGems) {
    Boot(6);
    std::vector<engine::Ref<engine::Entity>> before;
    for (engine::Entity* go : Tagged("Enemy")) {
        // Only enemies with no armor left and less than 10000 health are recorded; the test makes
        // no claim about the others.
        auto* e = go->Get<game::Enemy>();
        if (e && e->curHealth < 10000 && e->curArmor <= 0) before.emplace_back(go);
    }
    ASSERT_GT(before.size(), 3u) << "the horde came";
    engine::Entity* bomb = Drop("Item_DestroyAll");
    Advance(0.25f); // armed and touched: the blow lands
    // An enemy already gone or hidden passes. One still in the scene must have lost its tag, which
    // is how a dying enemy is told from a living one.
    for (const auto& ref : before) {
        engine::Entity* go = ref.Get();
        if (go && go->IsActiveInTree()) {
            EXPECT_FALSE(go->HasTag("Enemy")) << go->name;
        }
    }
    Advance(0.3f);
    EXPECT_TRUE(Tagged("EXP").empty()) << "the dropped gems are gone, no experience given";
    EXPECT_FALSE(bomb->IsSelfActive()) << "back to the pool";
}

TEST_F(RunItems, FreezeSlowsTheEnemiesOfTheFrameBeforeForFiveSeconds) {
    Boot(6);
    // Keep them alive to watch them crawl.
    war->baseDamage = 0;
    std::vector<game::Enemy_Effect*> frozen;
    for (engine::Entity* go : Tagged("Enemy"))
        if (auto* fx = go->Get<game::Enemy_Effect>()) frozen.push_back(fx);
    ASSERT_FALSE(frozen.empty());
    engine::Ref<engine::Entity> ice = Drop("Item_Freeze");
    Advance(0.3f);
    // Enemies that lost their tag are skipped, so this count proves that at least one was really
    // checked.
    int slowed = 0;
    for (game::Enemy_Effect* fx : frozen)
        if (fx->entity().HasTag("Enemy")) {
            // Arming takes about 0.2 of the 0.3 seconds played, so roughly 4.9 of the five seconds
            // should be left.
            EXPECT_GT(fx->timeSlow, 4.5f);
            ++slowed;
        }
    EXPECT_GT(slowed, 0);
    ASSERT_TRUE(ice);
    // Brings the total to 5.6 seconds. With the pickup at about 0.2, the item is due to go at
    // about 5.4.
    Advance(5.3f);
    EXPECT_FALSE(ice) << "gone 5.2 s after the pickup";
}

TEST_F(RunItems, GatherMakesEveryGemFlyInSilently) {
    Boot();
    std::vector<game::ExpDrop*> gems;
    // Spread on both sides of the hero; the nearest is about 9.5 units away (9 across, 3 up).
    for (float x : {-12.0f, 9.0f, 15.0f}) {
        engine::Entity* gem =
            world->pool().Take(world->FindTemplate("expDrop"),
                               hero->transform.Position() + engine::Vec3{x, 3, 0}, engine::Quat::Identity());
        gems.push_back(gem->Get<game::ExpDrop>());
    }
    engine::Ref<engine::Entity> gather = Drop("Item_exp_all");
    Advance(0.3f);
    EXPECT_FALSE(gather);
    for (game::ExpDrop* gem : gems) {
        if (!gem->entity().IsSelfActive()) continue; // already collected
        EXPECT_TRUE(gem->moveToPlayer);
        EXPECT_FALSE(gem->sound);
        EXPECT_EQ(gem->war.Get(), war);
    }
}

TEST_F(RunItems, ExtraLifeAddsAContinue) {
    Boot();
    engine::Entity* adsObject = world->Find("AdsManager");
    ASSERT_NE(adsObject, nullptr);
    auto* ads = adsObject->Get<game::ADSManager>();
    ASSERT_NE(ads, nullptr);
    // Read before the drop, so the test depends on the step of one and not on the starting number.
    const int before = ads->countDie;
    Drop("Item_Revival");
    Advance(0.3f);
    EXPECT_EQ(ads->countDie, before + 1);
}

} // namespace
} // namespace items_test

namespace items_test {
namespace {

TEST_F(RunItems, AnItemInsideAWallJumpsToOpenGround) {
    Boot();
    const engine::Vec3 at = hero->transform.Position() + engine::Vec3{6, 6, 0};
    engine::Entity* wall = world->CreateObject("TestWall");
    wall->SetTag("Wall");
    wall->transform.SetPosition(at);
    auto* rock = wall->Add<engine::CircleShape>();
    rock->radius = 1.5f;
    // The wall must sit on the physics layer as well as carry the tag; the index is looked up by
    // name, not fixed.
    if (auto* physics = world->Service<engine::PhysicsWorld>())
        rock->layer = physics->Layers().IndexOf("Wall");
    // Drop adds the hero's position to its offset, so it is subtracted here to land the item
    // exactly on the wall's centre.
    engine::Entity* item = Drop("Item_017", at - hero->transform.Position());
    Advance(0.4f);
    const engine::Vec3 p = item->transform.Position();
    EXPECT_FLOAT_EQ(p.y, game::Item_ActiveCollider::kRescueY);
    EXPECT_FLOAT_EQ(p.x, std::round(p.x)) << "a whole number";
    // The range is half open: -50 is a valid column, 50 is not.
    EXPECT_GE(p.x, -50);
    EXPECT_LT(p.x, 50);
}

} // namespace
} // namespace items_test
