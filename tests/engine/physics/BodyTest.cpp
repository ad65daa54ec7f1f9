// Bodies: velocity, forces, MovePosition, kinematic bodies, teleports and the pose written back.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {
class Bodies : public PhysicsFixture {};
} // namespace

// Each pass checks the whole distance from the start, so an error that builds up over the steps
// shows. Fifty steps make one second in these tests, so step 10 expects x = 1 + 3 * 0.02 * 10 =
// 1.6 and y = 2 - 0.4 = 1.6.
TEST_F(Bodies, VelocitySetEachStepMovesExactlySpeedTimesStep) {
    Entity* go = Object("Runner", {1, 2});
    GiveBody(go);
    Circle(go, 0.3f);
    go->Add<Driver>()->velocity = {3, -2};
    for (int n = 1; n <= 10; ++n) {
        Step();
        EXPECT_NEAR(go->transform.Position().x, 1 + 3 * kStep * n, 1e-5) << "step " << n;
        EXPECT_NEAR(go->transform.Position().y, 2 - 2 * kStep * n, 1e-5) << "step " << n;
    }
}

TEST_F(Bodies, ForceActsForOneStepAndImpulseAtOnce) {
    Entity* go = Object("Box", {0, 0});
    Body* rb = GiveBody(go);
    rb->mass = 2;
    Circle(go, 0.5f);
    // This step builds the body first, so the force below meets one already simulated; the next
    // test covers the other case.
    Step();
    rb->AddForce({10, 0});
    Step();
    // Force 10 on mass 2 accelerates by 5, which over one step of 0.02 adds 0.1 to the velocity.
    EXPECT_NEAR(rb->Velocity().x, 10.0f / 2 * kStep, 1e-5);
    Step();
    EXPECT_NEAR(rb->Velocity().x, 10.0f / 2 * kStep, 1e-5) << "a force lasts one step";
    rb->AddForce({0, 4}, ForceMode2D::Impulse);
    // No step runs in between: the impulse divided by the mass, 4 / 2, shows in the velocity at
    // once.
    EXPECT_NEAR(rb->Velocity().y, 2, 1e-5);
}

// The force is added before any step has built the body, so it has to be kept until then: 50 / 1 *
// 0.02 gives a velocity of 1.
TEST_F(Bodies, ForceOnABodyNotBuiltYetCountsAtItsFirstStep) {
    Entity* go = Object("Fresh", {0, 0});
    Body* rb = GiveBody(go);
    rb->mass = 1;
    rb->AddForce({50, 0});
    Step();
    EXPECT_NEAR(rb->Velocity().x, 50 * kStep, 1e-5);
}

TEST_F(Bodies, MovePositionArrivesInOneStepAndLeavesTheVelocityAlone) {
    Entity* go = Object("Mover", {0, 0});
    Body* rb = GiveBody(go);
    Circle(go, 0.25f);
    rb->MovePosition({0.3f, 0.1f});
    Step();
    EXPECT_NEAR(go->transform.Position().x, 0.3f, 1e-5);
    EXPECT_NEAR(go->transform.Position().y, 0.1f, 1e-5);
    // Covering 0.3 in one step takes a speed of 15, which must not remain in the velocity, or the
    // body would coast on in the step below.
    EXPECT_NEAR(rb->Velocity().x, 0, 1e-6);
    Step();
    EXPECT_NEAR(go->transform.Position().x, 0.3f, 1e-5) << "no drift afterwards";
}

TEST_F(Bodies, MovePositionMeetsWhatIsOnTheWay) {
    Entity* wall = Object("Wall", {1, 0});
    Box(wall, {0.5f, 4});
    Probed(wall);
    Entity* go = Object("Mover", {0, 0});
    Body* rb = GiveBody(go);
    Circle(go, 0.25f);
    // The targets run on to x = 2, beyond the wall. Its near face is at 1 - 0.25 = 0.75, so a
    // circle of radius 0.25 stops with its centre at 0.5. Repeated pushes must not break the
    // contact, hence the single begin.
    for (int i = 1; i <= 20; ++i) {
        rb->MovePosition({0.1f * i, 0});
        Step();
    }
    EXPECT_LT(go->transform.Position().x, 0.51f) << "stopped at the wall face";
    EXPECT_EQ(log.Count("Wall:ContactBegin:Mover"), 1);
}

TEST_F(Bodies, KinematicPushesDynamicPassesWallsAndReportsBoth) {
    Entity* wall = Object("Wall", {2, 0});
    Box(wall, {0.5f, 4});
    Probed(wall);
    Entity* crate = Object("Crate", {5, 0});
    GiveBody(crate);
    Circle(crate, 0.25f);
    Entity* ram = Object("Ram", {0, 0});
    Body* ramBody = GiveBody(ram, BodyType::Kinematic);
    Circle(ram, 0.25f);
    Probed(ram);
    ramBody->SetVelocity({5, 0});
    Step(80); // through the wall, then into the crate
    EXPECT_NEAR(ram->transform.Position().x, 5 * 80 * kStep, 1e-3) << "never slowed";
    EXPECT_NEAR(ram->transform.Position().y, 0, 1e-4);
    // The ram ends at x = 8 and the two radii add up to 0.5, so the crate's centre has to be near
    // 8.5 or beyond.
    EXPECT_GT(crate->transform.Position().x, 8.4f) << "pushed ahead";
    EXPECT_EQ(log.Count("Ram:ContactBegin:Wall"), 1) << "kinematic-vs-static pairs report";
    EXPECT_EQ(log.Count("Wall:ContactEnd:Ram"), 1);
    EXPECT_EQ(log.Count("Ram:ContactBegin:Crate"), 1);
}

TEST_F(Bodies, TeleportByTransformMovesTheBody) {
    Entity* go = Object("Hopper", {0, 0});
    Body* rb = GiveBody(go);
    Circle(go, 0.25f);
    go->Add<Driver>()->velocity = {1, 0};
    Step(5);
    go->transform.SetPosition({10, 10});
    Step();
    // The step starts from the place set on the transform and then adds its own motion, 1 * 0.02.
    EXPECT_NEAR(rb->Position().x, 10 + kStep, 1e-5);
    EXPECT_NEAR(go->transform.Position().y, 10, 1e-5);
}

TEST_F(Bodies, RotationIsWrittenBackUnlessFrozen) {
    Entity* spinner = Object("Spinner", {0, 0});
    Body* rb = GiveBody(spinner);
    rb->freezeRotation = false;
    rb->angularDrag = 0;
    Circle(spinner, 0.5f);
    rb->SetAngularVelocity(90);
    Step(50);
    EXPECT_NEAR(spinner->transform.EulerAngles().z, 90, 0.05);
    EXPECT_NEAR(rb->Rotation(), 90, 0.05);

    // Changed while the body is spinning at 90 degrees a second; ten more steps would otherwise
    // add 18 degrees.
    rb->freezeRotation = true;
    Step(10);
    EXPECT_NEAR(spinner->transform.EulerAngles().z, 90, 0.05) << "frozen";
}

// A half turn about Y mirrors the figure in the plane, which makes the 2D determinant negative.
// Writing the body's angle back must change the turn in the plane without losing that half turn.
TEST_F(Bodies, RotationWriteBackKeepsAMirroredFacing) {
    Entity* go = Object("Facing", {0, 0});
    go->transform.SetEulerAngles({0, 180, 0});
    Body* rb = GiveBody(go);
    rb->freezeRotation = false;
    rb->angularDrag = 0;
    Circle(go, 0.5f);
    Step();
    rb->SetAngularVelocity(45);
    Step(50);
    Affine2D m = go->transform.World2D();
    EXPECT_LT(m.Determinant(), 0) << "still facing the other way";
    EXPECT_NEAR(go->transform.EulerAngles().y, 180, 0.05);
}

TEST_F(Bodies, GravityPullsByScale) {
    physics.SetGravity({0, -10});
    Entity* light = Object("Falls", {0, 0});
    GiveBody(light)->gravityScale = 1;
    Entity* still = Object("Floats", {5, 0});
    GiveBody(still)->gravityScale = 0;
    Step(50);
    // Half of 10 * 1 * 1 is 5; the tolerance leaves room for adding up the fall in 50 separate
    // steps.
    EXPECT_NEAR(light->transform.Position().y, -5, 0.2);
    EXPECT_NEAR(still->transform.Position().y, 0, 1e-6);
}

TEST_F(Bodies, MassComesFromTheFieldOrFromTheShapes) {
    Entity* fixed = Object("Fixed", {0, 0});
    Body* a = GiveBody(fixed);
    a->mass = 3;
    Circle(fixed, 1);
    Entity* autoMass = Object("Auto", {5, 0});
    Body* b = GiveBody(autoMass);
    // Mass 0 selects the mass computed from the shapes: density 2 times the area pi gives 2 pi, so
    // an impulse of 2 pi yields speed 1. The other body keeps its mass of 3 whatever its circle
    // weighs.
    b->mass = 0;
    Circle(autoMass, 1)->density = 2;
    Step();
    a->AddForce({3, 0}, ForceMode2D::Impulse);
    b->AddForce({2 * kPi, 0}, ForceMode2D::Impulse);
    EXPECT_NEAR(a->Velocity().x, 1, 1e-5);
    EXPECT_NEAR(b->Velocity().x, 1, 1e-4) << "density 2 times area pi";
}
