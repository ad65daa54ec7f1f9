// The eight combo pickups lying round the hero in the real run scene, one more just taken (its
// combo's name rising over the hero). HB_WRITE_SHOTS=1 keeps the picture as docs/shots/combo_pickups.png.
#include <gtest/gtest.h>

#include "content/skills/combo/ComboTuning.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureAtlas.h"
#include "game/skills/combo/Skill_Combo.h"
#include "support/RealRun.h"

namespace {

class ComboShot : public test_support::RealRun {};

TEST_F(ComboShot, TheEightPickupsRoundTheHero) {
    engine::Entity* hero = BootStill(test_support::DebugRun(2), test_support::RunSetup().Picture().Seed(3));
    ASSERT_NE(hero, nullptr);
    engine::World& world = W();
    const engine::Vec3 at = hero->transform.Position();

    // Two rows of four, clear of the hero.
    unsigned placed = 0;
    for (size_t i = 0; i < content::kComboPickups.size(); ++i) {
        const content::ComboPickupDef& def = content::kComboPickups[i];
        engine::Entity* tpl = world.FindTemplate(def.name);
        if (!tpl) continue; // the Molotov's comes with the items' Item_007
        auto* sprite = tpl->Get<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr);
        EXPECT_NE(sprite->look, engine::kNoLook) << def.name << " has its own look";
        const float x = -2.7f + 1.8f * static_cast<float>(i % 4);
        const float y = i < 4 ? 1.9f : -1.9f;
        world.Clone(tpl, at + engine::Vec3{x, y, 0}, engine::Quat::Identity());
        ++placed;
    }
    EXPECT_GE(placed, 7u);
    world.Clone(world.FindTemplate("combo_Slash"), at, engine::Quat::Identity());
    Advance(0.3f);
    EXPECT_TRUE(hero->Get<game::Skill_Combo>()->isComboSlash) << "the one at the hero's feet is taken";

    if (engine::Entity* cam = world.Find("Main Camera"))
        if (auto* follow = cam->Get<engine::CameraFollow>()) follow->orthographicSize = 4;
    ASSERT_NE(test_support::DrawScreen(*platform), nullptr);
    EXPECT_GT(platform->render().Stats().spritesDrawn, placed) << "the pickups and the hero";
    test_support::SaveShot(*platform, "combo_pickups.png");
}

} // namespace
