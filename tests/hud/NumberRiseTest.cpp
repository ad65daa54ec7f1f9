// A pooled floating number replays its motion from the start on every life: a reused copy must not
// show up half faded or high above its enemy.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/World.h"
#include "engine/render/TextMesh.h"
#include "game/hud/FloatingText.h"
#include "game/hud/NumberRise.h"

using namespace engine;

// The test builds a small template by hand, spawns a number from it, and follows the one copy
// through climb, fade, return to the pool and a second life. Position and alpha are measured
// against the first tick of the first life, so the second life must start as low and as opaque as
// the first.
TEST(NumberRise, ClimbsAndFadesOverItsSecondsAndStartsAfreshWhenTakenAgain) {
    World world;
    Entity* tpl = world.CreateTemplate("Number");
    auto* mesh = world.CreateObject("Text", tpl)->Add<TextMesh>();
    auto* number = tpl->Add<game::FloatingText>();
    // The display time equals the rise time set below, so the motion ends just as the copy is due
    // back.
    number->timeDestroy = 0.5f;
    number->text = mesh;
    auto* rise = tpl->Add<game::NumberRise>();
    rise->seconds = 0.5f;
    rise->rise = 1;
    rise->jitter = 0.3f;

    auto take = [&] {
        game::FloatingText::Spawn(tpl, {2, 3, 0}, Color::White(), "-5");
        world.Tick(0.05f);
    };
    take();
    // Exactly one root is expected: the spawned copy, without the template.
    std::vector<Entity*> roots(world.Roots().begin(), world.Roots().end());
    ASSERT_EQ(roots.size(), 1u);
    Entity* copy = roots[0];
    Transform* text = copy->transform.GetChild(0);
    auto* copyMesh = text->entity().Get<TextMesh>();
    const float low = text->LocalPosition().y;
    EXPECT_LE(std::abs(text->LocalPosition().x), 0.3f);
    EXPECT_EQ(copyMesh->color.a, 1.0f);
    EXPECT_EQ(copyMesh->text, "-5");
    // With the tick in take, nine ticks of 0.05 make 0.45 of the 0.5 seconds, so the text is near
    // its top and mostly faded.
    for (int i = 0; i < 8; ++i)
        world.Tick(0.05f);
    EXPECT_GT(text->LocalPosition().y, low + 0.7f) << "climbed most of its rise";
    EXPECT_LT(copyMesh->color.a, 0.5f) << "fading out at the end";
    // This brings the total to 0.55 seconds, past the display time.
    world.Tick(0.1f);
    EXPECT_FALSE(copy->IsActiveInTree()) << "back in the pool after its display time";

    take();
    ASSERT_TRUE(copy->IsActiveInTree()) << "the same copy comes out again";
    // A height left over from the first life would be above low + 0.7 and fail here.
    EXPECT_LT(text->LocalPosition().y, low + 0.3f);
    EXPECT_EQ(copyMesh->color.a, 1.0f);
}
