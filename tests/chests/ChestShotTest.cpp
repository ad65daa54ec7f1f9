// A boss chest mid-roll in the real run scene, rendered offscreen: the open chest with five items
// flashing above it, a plain and a gold chest closed beside it. HB_WRITE_SHOTS=1 keeps the picture as
// docs/shots/chest_roll.png.
#include <gtest/gtest.h>

#include <utility>

#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "game/chests/Chest.h"
#include "game/hero/Warrior.h"
#include "support/RealRun.h"

namespace {

class ChestShot : public test_support::RealRun {};

TEST_F(ChestShot, AChestMidRollInTheRun) {
    engine::Entity* hero = BootStill(test_support::DebugRun(2), test_support::RunSetup().Picture().Seed(3));
    ASSERT_NE(hero, nullptr);
    engine::World& world = W();
    hero->Get<game::Warrior>()->luck = 0.9f; // five items

    engine::Entity* tpl = world.FindTemplate("chestBoss");
    ASSERT_NE(tpl, nullptr);
    const engine::Vec3 at = hero->transform.Position();
    engine::Entity* go = world.pool().Take(tpl, at, engine::Quat::Identity());
    auto* chest = go->Get<game::Chest>();
    ASSERT_NE(chest, nullptr);
    for (int i = 0; i < 10 && !chest->Opener(); ++i)
        Advance(1.0f / 60);
    ASSERT_NE(chest->Opener(), nullptr) << "the hero touched it";
    // The hero steps aside for the picture; the lid takes a moment, then the items flash. The two
    // other kinds wait closed beside it.
    hero->transform.SetPosition(at + engine::Vec3{-2.6f, -0.9f, 0});
    for (const auto& [name, dx] : {std::pair{"chest", 2.6f}, std::pair{"chest_Gold", 4.4f}})
        world.pool().Take(world.FindTemplate(name), at + engine::Vec3{dx, -1.6f, 0},
                          engine::Quat::Identity());
    for (int i = 0; i < 120 && !chest->ItemsOnShow()[0]; ++i)
        Advance(1.0f / 60);
    ASSERT_NE(chest->ItemsOnShow()[0], nullptr) << "the roll started";
    Advance(0.15f);
    EXPECT_FALSE(chest->ItemsOnShow()[0]->Enabled()) << "still rolling";

    if (engine::Entity* cam = world.Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 4.5f;
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    EXPECT_GT(platform->render().Stats().spritesDrawn, 7u) << "the chest, its shadow and five items at least";
    test_support::SaveShot(*platform, "chest_roll.png");
}

} // namespace
