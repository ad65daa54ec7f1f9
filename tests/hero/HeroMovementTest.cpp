// Keyboard movement, the animator's speed and the sprite's facing.
#include <cmath>

#include "HeroFixture.h"
#include "engine/input/Events.h"

using namespace hero_test;

namespace {

class Movement : public HeroFixture {
  protected:
    // Keys stay held until released with down = false, so one press covers all the frames that
    // follow.
    void Press(SDL_Scancode key, bool down) { input.HandleEvent(testev::Key(key, down)); }
};

} // namespace

TEST_F(Movement, DiagonalKeysMoveAtSpeedAlongTheUnitDiagonal) {
    Warrior* w = MakeHero();
    Tick();
    Press(SDL_SCANCODE_RIGHT, true);
    Press(SDL_SCANCODE_UP, true);
    Tick(2);
    EXPECT_EQ(w->movement, Vec2(1, 1));
    // The raw input (1, 1) gives 1 + 1 = 2; the animator's value is taken before the direction is
    // normalised.
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 2) << "squared length of the raw input";
    const float k = 1.0f / std::sqrt(2.0f);
    EXPECT_NEAR(w->MoveDirection.x, k, 1e-6);
    EXPECT_NEAR(w->MoveDirection.y, k, 1e-6);
    const Vec2 v = w->rb->Velocity();
    // Each axis gets 5 x 0.7071, about 3.54, so a diagonal is no faster than a straight walk.
    EXPECT_NEAR(v.x, kSceneSpeed * k, 1e-4);
    EXPECT_NEAR(v.y, kSceneSpeed * k, 1e-4);
    const Vec3 before = hero->transform.Position();
    // Ten frames of 0.02 s at speed 5 cover 1 unit along the diagonal.
    Tick(10);
    const Vec3 moved = hero->transform.Position() - before;
    EXPECT_NEAR(std::hypot(moved.x, moved.y), kSceneSpeed * 10 * kFrame, 1e-3);
}

TEST_F(Movement, FacingFollowsHorizontalInputAndStaysWhenReleased) {
    Warrior* w = MakeHero();
    // The scale starts mirrored so that the last check can tell whether facing ever writes to it.
    // Facing shows only in FaceRight and flipX, which is set for right and clear for left.
    hero->transform.SetLocalScale({-1, 1, 1});
    Tick();
    EXPECT_FALSE(w->FaceRight);
    Press(SDL_SCANCODE_D, true);
    Tick();
    EXPECT_TRUE(w->FaceRight);
    EXPECT_TRUE(sprite->flipX);
    Press(SDL_SCANCODE_D, false);
    Tick(2);
    EXPECT_TRUE(w->FaceRight) << "no input keeps the last facing";
    EXPECT_TRUE(sprite->flipX);
    EXPECT_FLOAT_EQ(animator->GetFloat("Speed"), 0);
    EXPECT_EQ(w->rb->Velocity(), Vec2(0, 0)) << "stops in the next physics step";
    Press(SDL_SCANCODE_LEFT, true);
    Tick();
    EXPECT_FALSE(w->FaceRight);
    EXPECT_FALSE(sprite->flipX);
    EXPECT_EQ(hero->transform.LocalScale(), Vec3(-1, 1, 1)) << "facing never mirrors the transform";
}
