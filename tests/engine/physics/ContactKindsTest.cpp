// Every kind of pair a moving object forms reports enter, a stay every step after it while touching,
// and one exit, to the objects carrying the colliders.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// What the mover runs into: the static ones have no body, the other two carry one.
enum class Target { StaticTrigger, StaticWall, StaticTriggerBox, BodyTrigger, BodySolid };

// One combination of mover and target. The kind must agree with the two colliders, because the
// expected log entries are built from it.
struct PairCase {
    const char* name;
    bool moverTrigger;
    bool moverOnChild; // the mover's collider sits on a child of its body
    Target target;
    const char* kind; // "Trigger" or "Collision"
};
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }


// One trigger in the pair is enough to make it a trigger contact, whether the mover, the target or
// both carry it. Only two solids report a collision.
const PairCase kCases[] = {
    {"TriggerVsBody", false, false, Target::StaticTrigger, "Trigger"},
    {"TriggerVsWall", true, false, Target::StaticWall, "Trigger"},
    {"ChildTriggerOnMovingBody", true, true, Target::StaticWall, "Trigger"},
    {"TriggerVsStaticTrigger", true, false, Target::StaticTriggerBox, "Trigger"},
    {"TriggerVsTriggerOnBody", true, false, Target::BodyTrigger, "Trigger"},
    {"SolidVsWall", false, false, Target::StaticWall, "Collision"},
    {"SolidVsBody", false, false, Target::BodySolid, "Collision"},
};

class ContactKinds : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

// Enter first, stays on every step after it, exit last, nothing else.
void ExpectOneTouch(const ContactLog& log, const std::string& who, const std::string& other, const std::string& kind) {
    std::vector<uint64_t> stays;
    uint64_t enterAt = 0, exitAt = 0;
    int enters = 0, exits = 0;
    for (const std::string& e : log.entries) {
        // The colon is part of the comparison; without it, entries of "MoverChild" would also pass
        // as those of "Mover".
        if (e.compare(0, who.size() + 1, who + ":") != 0) continue;
        // An entry is the event, an @ and the step number: "Target:TriggerStay:Mover@12" splits
        // into the text to compare and step 12.
        std::string body = e.substr(0, e.find('@'));
        uint64_t at = std::stoull(e.substr(e.find('@') + 1));
        if (body == who + ":" + kind + "Enter:" + other) ++enters, enterAt = at;
        else if (body == who + ":" + kind + "Stay:" + other) stays.push_back(at);
        else if (body == who + ":" + kind + "Exit:" + other) ++exits, exitAt = at;
        else ADD_FAILURE() << who << " got unexpected " << e;
    }
    ASSERT_EQ(enters, 1) << who;
    ASSERT_EQ(exits, 1) << who;
    // Also guards the last check, which reads stays.back() and needs at least one element. A
    // failed ASSERT leaves only this helper, and the calling test goes on.
    ASSERT_GE(stays.size(), 5u) << who;
    // Demands consecutive steps: with an enter at 20 the stays must be 21, 22 and so on, and the
    // exit comes one step after the last. A gap or a doubled stay shifts the sequence and fails.
    for (size_t i = 0; i < stays.size(); ++i) EXPECT_EQ(stays[i], enterAt + 1 + i) << who << " misses a stay";
    EXPECT_EQ(exitAt, stays.back() + 1) << who;
}

} // namespace

TEST_P(ContactKinds, EnterStayExitReachBothColliderObjects) {
    const PairCase& c = GetParam();
    GameObject* mover = Object("Mover", {-3, 0});
    Body(mover);
    mover->AddComponent<Driver>()->velocity = {5, 0};
    // The child sits exactly on its parent, so the same path and timing hold for both layouts.
    GameObject* moverShape = c.moverOnChild ? Object("MoverChild", {-3, 0}, mover) : mover;
    Circle(moverShape, 0.5f, c.moverTrigger);
    Probed(mover);
    // Both objects listen in the child case, so an event sent to the body's object instead of the
    // collider's shows up in the log.
    if (moverShape != mover) Probed(moverShape);

    GameObject* target = Object("Target", {0, 0});
    switch (c.target) {
    case Target::StaticTrigger: Circle(target, 0.5f, true); break;
    case Target::StaticWall: Box(target, {1, 4}); break;
    case Target::StaticTriggerBox: Box(target, {1, 4}, true); break;
    case Target::BodyTrigger: Body(target); Circle(target, 0.5f, true); break;
    // The large mass keeps the target from being shoved along easily by the mover.
    case Target::BodySolid: Body(target)->mass = 50; Circle(target, 0.5f); break;
    }
    Probed(target);

    Step(30); // 3 units right: through the triggers, against the wall
    // Reversing is what ends the contact with solid targets, since the mover is held against them.
    // The 40 steps back are 4 units, well clear of any target.
    mover->GetComponent<Driver>()->velocity = {-5, 0};
    Step(40);

    const std::string shape = moverShape->name;
    // Both sides are checked on their own, each with a complete enter, stay and exit sequence.
    ExpectOneTouch(log, shape, "Target", c.kind);
    ExpectOneTouch(log, "Target", shape, c.kind);
    if (moverShape != mover) {
        EXPECT_TRUE(log.Of("Mover").empty()) << "the body's object carries no collider";
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContactKinds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContactDetails : public PhysicsFixture {};

TEST_F(ContactDetails, CollisionCarriesOtherColliderNormalAndRelativeVelocity) {
    GameObject* mover = Object("Mover", {-2, 0});
    Rigidbody2D* rb = Body(mover);
    mover->AddComponent<Driver>()->velocity = {4, 0};
    CircleCollider2D* own = Circle(mover, 0.5f);
    Probe* moverProbe = Probed(mover);
    GameObject* wall = Object("Wall", {0, 0});
    Box(wall, {1, 4});
    Probe* wallProbe = Probed(wall);

    // Free travel would be 20 * 0.08 = 1.6, to x = -0.4, but the centre is held at -0.5 - 0.5 =
    // -1.
    Step(20);
    ASSERT_EQ(log.Count("Mover:CollisionEnter:Wall"), 1);
    EXPECT_NEAR(moverProbe->lastNormal.x, -1, 1e-4) << "points from the wall toward the mover";
    EXPECT_NEAR(moverProbe->lastNormal.y, 0, 1e-4);
    // Each side gets the normal pointing toward itself, so the two have opposite signs.
    EXPECT_NEAR(wallProbe->lastNormal.x, 1, 1e-4);
    EXPECT_EQ(moverProbe->lastOtherBody, nullptr) << "the wall has no body";
    EXPECT_EQ(wallProbe->lastOtherBody, rb);
    EXPECT_EQ(moverProbe->lastOwnCollider, own);
    // The wall is static: relative velocities are the mover's own, seen from either side.
    EXPECT_NEAR(wallProbe->lastRelativeVelocity.x, rb->Velocity().x, 1e-5);
    // The value is the other side's velocity less one's own: 0 - v for the mover, v - 0 for the
    // wall.
    EXPECT_NEAR(moverProbe->lastRelativeVelocity.x, -rb->Velocity().x, 1e-5);
    EXPECT_LT(mover->transform.Position().x, -0.99f) << "stopped by the wall";
}

TEST_F(ContactDetails, BeginComesAtTheNextStepForSpawnedAndEnabledColliders) {
    GameObject* area = Object("Area", {0, 0});
    Circle(area, 1, true);
    Probed(area);
    Step();
    GameObject* spawned = Object("Spawned", {0.5f, 0});
    Body(spawned);
    Circle(spawned, 0.25f);
    EXPECT_EQ(log.Count("Area:TriggerEnter:Spawned"), 0) << "nothing before a step";
    Step();
    EXPECT_EQ(log.Count("Area:TriggerEnter:Spawned"), 1);

    GameObject* late = Object("Late", {-0.5f, 0});
    Body(late);
    CircleCollider2D* lateCollider = Circle(late, 0.25f);
    // Switched off before any step has run, so the collider has never been simulated when it is
    // enabled later.
    lateCollider->SetEnabled(false);
    // The circle lies inside the area all this time; only being disabled keeps it silent.
    Step(3);
    EXPECT_EQ(log.Count("Area:TriggerEnter:Late"), 0);
    lateCollider->SetEnabled(true);
    Step();
    EXPECT_EQ(log.Count("Area:TriggerEnter:Late"), 1);
}

TEST_F(ContactDetails, TeleportOntoATriggerBeginsNextStepAndAwayEndsIt) {
    GameObject* area = Object("Area", {10, 0});
    Circle(area, 1, true);
    Probed(area);
    GameObject* mover = Object("Mover", {0, 0});
    Body(mover);
    Circle(mover, 0.25f);
    // The body has to be in the simulation already, so that the move is a teleport and not a first
    // placement.
    Step(2);
    mover->transform.SetPosition({10, 0.5f});
    Step();
    EXPECT_EQ(log.Count("Area:TriggerEnter:Mover"), 1);
    EXPECT_NEAR(mover->transform.Position().x, 10, 1e-5) << "the body follows the teleport";
    // The mover leaves in one jump without crossing the edge, and the exit must still come at the
    // next step.
    mover->transform.SetPosition({0, 0});
    Step();
    EXPECT_EQ(log.Count("Area:TriggerExit:Mover"), 1);
}
