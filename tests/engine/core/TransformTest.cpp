/*
 * Checks how poses are converted between local and world space through a parent, when objects are
 * moved, turned, scaled and reparented, and that Euler angles survive a round trip. Positions are
 * compared within 1e-4 because the rotation arithmetic is inexact.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace engine;

namespace {
void ExpectNear(Vec3 a, Vec3 b, const char* what) {
    EXPECT_NEAR(a.x, b.x, 1e-4f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-4f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-4f) << what;
}
} // namespace

TEST(TransformTest, ChildFollowsParentRotationAndScale) {
    World world;
    Entity* p = world.CreateObject("p");
    Entity* c = world.CreateObject("c", p);
    p->transform.SetPosition({10, 0, 0});
    p->transform.SetEulerAngles({0, 0, 90});
    p->transform.SetLocalScale({2, 2, 1});
    c->transform.SetLocalPosition({1, 0, 0});
    // Scaling comes first and turns (1, 0) into (2, 0), the 90 degree turn makes that (0, 2), and
    // the parent's position makes it (10, 2).
    ExpectNear(c->transform.Position(), {10, 2, 0}, "rotated and scaled offset");
    c->transform.SetPosition({0, 0, 0});
    // The same steps undone: the offset (-10, 0) turned by -90 degrees is (0, 10), and halving it
    // gives (0, 5).
    ExpectNear(c->transform.LocalPosition(), {0, 5, 0}, "world set solves through the parent");
    ExpectNear(c->transform.Right(), {0, 1, 0}, "own x axis");
}

TEST(TransformTest, TurningAboutYMirrorsXAndZeroZScaleIsSafe) {
    World world;
    Entity* go = world.CreateObject("enemy");
    go->transform.SetLocalScale({1, 1, 0});
    go->transform.Rotate({0, 180, 0});
    Affine2D m = go->transform.World2D();
    EXPECT_LT(m.Determinant(), 0) << "a half turn about y mirrors the sprite";
    ExpectNear(go->transform.Right(), {-1, 0, 0}, "faces the other way");
    Entity* child = world.CreateObject("child", go);
    // The parent's z scale of 0 cannot be divided out, so local z is checked below for infinity
    // and NaN.
    child->transform.SetPosition({2, 3, 0});
    ExpectNear(child->transform.Position(), {2, 3, 0}, "world set under zero z scale");
    EXPECT_TRUE(std::isfinite(child->transform.LocalPosition().z));
}

TEST(TransformTest, RotateAroundAndReparentKeepsWorldPose) {
    World world;
    Entity* orbit = world.CreateObject("ball");
    orbit->transform.SetPosition({2, 0, 0});
    orbit->transform.RotateAround({0, 0, 0}, {0, 0, 1}, 90);
    ExpectNear(orbit->transform.Position(), {0, 2, 0}, "orbit position");
    EXPECT_NEAR(orbit->transform.EulerAngles().z, 90, 1e-3f);
    Entity* holder = world.CreateObject("holder");
    holder->transform.SetPosition({5, 5, 0});
    holder->transform.SetEulerAngles({0, 0, 45});
    orbit->transform.SetParent(&holder->transform);
    ExpectNear(orbit->transform.Position(), {0, 2, 0}, "reparenting keeps the world position");
    EXPECT_NEAR(orbit->transform.EulerAngles().z, 90, 1e-3f);
}

TEST(TransformTest, EulerRoundTrip) {
    for (Vec3 e : {Vec3{0, 0, 30}, Vec3{0, 180, 0}, Vec3{10, 20, 30}, Vec3{0, 0, 350}}) {
        Vec3 back = Quat::Euler(e).EulerAngles();
        Quat a = Quat::Euler(e), b = Quat::Euler(back);
        // A quaternion and its negative are the same rotation, hence the absolute value. Angles
        // are not compared directly, as one rotation can have several Euler forms.
        float dot = std::fabs(a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w);
        EXPECT_NEAR(dot, 1.0f, 1e-4f) << e.x << "," << e.y << "," << e.z;
    }
}
