// Every kind of pair a moving object forms reports enter, a stay every step after it while touching,
// and one exit, to the objects carrying the shapes.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// Covers static and body-carried targets, each as sensor and as solid, plus a static sensor of box
// form.
enum class Target { StaticSensor, StaticWall, StaticSensorBox, BodySensor, BodySolid };

struct PairCase {
    const char* name;
    bool moverSensor;
    bool moverOnChild; // the mover's shape sits on a child of its body
    Target target;
    const char* kind; // "Sensor" or "Contact"
};
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

// One sensor on either side is enough to make the whole pair report as "Sensor"; the two rows with
// solids on both sides report as "Contact".
const PairCase kCases[] = {
    {"SensorVsBody", false, false, Target::StaticSensor, "Sensor"},
    {"SensorVsWall", true, false, Target::StaticWall, "Sensor"},
    {"ChildSensorOnMovingBody", true, true, Target::StaticWall, "Sensor"},
    {"SensorVsStaticSensor", true, false, Target::StaticSensorBox, "Sensor"},
    {"SensorVsTriggerOnBody", true, false, Target::BodySensor, "Sensor"},
    {"SolidVsWall", false, false, Target::StaticWall, "Contact"},
    {"SolidVsBody", false, false, Target::BodySolid, "Contact"},
};

class ContactKinds : public PhysicsFixture, public ::testing::WithParamInterface<PairCase> {};

// Enter first, stays on every step after it, exit last, nothing else.
void ExpectOneTouch(const ContactLog& log, const std::string& who, const std::string& other,
                    const std::string& kind) {
    std::vector<uint64_t> stays;
    uint64_t enterAt = 0, exitAt = 0;
    int enters = 0, exits = 0;
    for (const std::string& e : log.entries) {
        // Log entries read "who:event:other@step". Comparing the name together with its colon
        // keeps "Mover" from also matching entries of "MoverChild".
        if (e.compare(0, who.size() + 1, who + ":") != 0) continue;
        std::string body = e.substr(0, e.find('@'));
        uint64_t at = std::stoull(e.substr(e.find('@') + 1));
        if (body == who + ":" + kind + "Begin:" + other)
            ++enters, enterAt = at;
        else if (body == who + ":" + kind + "Stay:" + other)
            stays.push_back(at);
        else if (body == who + ":" + kind + "End:" + other)
            ++exits, exitAt = at;
        else
            ADD_FAILURE() << who << " got unexpected " << e;
    }
    // These checks stop the helper early. The one on the stays must come before stays.back()
    // below, which is undefined on an empty vector.
    ASSERT_EQ(enters, 1) << who;
    ASSERT_EQ(exits, 1) << who;
    ASSERT_GE(stays.size(), 5u) << who;
    // If the enter is logged at step 12, the stays must be at 13, 14, 15 and so on without a gap,
    // and the exit one step after the last stay.
    for (size_t i = 0; i < stays.size(); ++i)
        EXPECT_EQ(stays[i], enterAt + 1 + i) << who << " misses a stay";
    EXPECT_EQ(exitAt, stays.back() + 1) << who;
}

} // namespace

TEST_P(ContactKinds, EnterStayExitReachBothShapeObjects) {
    const PairCase& c = GetParam();
    Entity* mover = Object("Mover", {-3, 0});
    GiveBody(mover);
    mover->Add<Driver>()->velocity = {5, 0};
    // The child starts at the mover's place and has no body of its own, so its shape moves with
    // the parent's body.
    Entity* moverShape = c.moverOnChild ? Object("MoverChild", {-3, 0}, mover) : mover;
    Circle(moverShape, 0.5f, c.moverSensor);
    Probed(mover);
    // Both objects listen in the child case. That way an event delivered to the body's object,
    // instead of the one carrying the shape, would show up in the log.
    if (moverShape != mover) Probed(moverShape);

    Entity* target = Object("Target", {0, 0});
    switch (c.target) {
    case Target::StaticSensor:
        Circle(target, 0.5f, true);
        break;
    case Target::StaticWall:
        Box(target, {1, 4});
        break;
    case Target::StaticSensorBox:
        Box(target, {1, 4}, true);
        break;
    case Target::BodySensor:
        GiveBody(target);
        Circle(target, 0.5f, true);
        break;
    case Target::BodySolid:
        // The large mass makes the target hard to shove along, so the mover stays pressed against
        // it until it turns back.
        GiveBody(target)->mass = 50;
        Circle(target, 0.5f);
        break;
    }
    Probed(target);

    Step(30); // 3 units right: through the triggers, against the wall
    // Backing out covers up to 4 units, more than the way in, so the pair is sure to separate and
    // log its exit before the test ends.
    mover->Get<Driver>()->velocity = {-5, 0};
    Step(40);

    const std::string shape = moverShape->name;
    // The same touch is checked from both sides, since each object gets its own events with the
    // other one's name.
    ExpectOneTouch(log, shape, "Target", c.kind);
    ExpectOneTouch(log, "Target", shape, c.kind);
    if (moverShape != mover) {
        EXPECT_TRUE(log.Of("Mover").empty()) << "the body's object carries no shape";
    }
}

INSTANTIATE_TEST_SUITE_P(Pairs, ContactKinds, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContactDetails : public PhysicsFixture {};

TEST_F(ContactDetails, CollisionCarriesOtherShapeNormalAndRelativeVelocity) {
    Entity* mover = Object("Mover", {-2, 0});
    Body* rb = GiveBody(mover);
    mover->Add<Driver>()->velocity = {4, 0};
    CircleShape* own = Circle(mover, 0.5f);
    Probe* moverProbe = Probed(mover);
    Entity* wall = Object("Wall", {0, 0});
    Box(wall, {1, 4});
    Probe* wallProbe = Probed(wall);

    // Without the wall, 20 steps of 0.08 would take the mover from -2 to -0.4. The wall's face at
    // -0.5 and the radius 0.5 stop its centre at -1 instead.
    Step(20);
    ASSERT_EQ(log.Count("Mover:ContactBegin:Wall"), 1);
    EXPECT_NEAR(moverProbe->lastNormal.x, -1, 1e-4) << "points from the wall toward the mover";
    EXPECT_NEAR(moverProbe->lastNormal.y, 0, 1e-4);
    // Each listener gets the normal that points from the other shape toward its own, so the two
    // sides see opposite signs.
    EXPECT_NEAR(wallProbe->lastNormal.x, 1, 1e-4);
    EXPECT_EQ(moverProbe->lastOtherBody, nullptr) << "the wall has no body";
    EXPECT_EQ(wallProbe->lastOtherBody, rb);
    EXPECT_EQ(moverProbe->lastOwnShape, own);
    // The wall is static: relative velocities are the mover's own, seen from either side.
    EXPECT_NEAR(wallProbe->lastRelativeVelocity.x, rb->Velocity().x, 1e-5);
    // Relative velocity is the other side's velocity minus the listener's own: v - 0 for the wall,
    // 0 - v for the mover.
    EXPECT_NEAR(moverProbe->lastRelativeVelocity.x, -rb->Velocity().x, 1e-5);
    EXPECT_LT(mover->transform.Position().x, -0.99f) << "stopped by the wall";
}

TEST_F(ContactDetails, BeginComesAtTheNextStepForSpawnedAndEnabledShapes) {
    Entity* area = Object("Area", {0, 0});
    Circle(area, 1, true);
    Probed(area);
    Step();
    // Spawned 0.5 from the centre of an area of radius 1, so it overlaps from the start, but the
    // pair isn't found until a step runs.
    Entity* spawned = Object("Spawned", {0.5f, 0});
    GiveBody(spawned);
    Circle(spawned, 0.25f);
    EXPECT_EQ(log.Count("Area:SensorBegin:Spawned"), 0) << "nothing before a step";
    Step();
    EXPECT_EQ(log.Count("Area:SensorBegin:Spawned"), 1);

    Entity* late = Object("Late", {-0.5f, 0});
    GiveBody(late);
    CircleShape* lateShape = Circle(late, 0.25f);
    // Disabled before its first step, so the shape has never taken part in the simulation when it
    // is enabled later. Enabling it must then work like a fresh start, with the begin one step on.
    lateShape->SetEnabled(false);
    Step(3);
    EXPECT_EQ(log.Count("Area:SensorBegin:Late"), 0);
    lateShape->SetEnabled(true);
    Step();
    EXPECT_EQ(log.Count("Area:SensorBegin:Late"), 1);
}

TEST_F(ContactDetails, TeleportOntoATriggerBeginsNextStepAndAwayEndsIt) {
    Entity* area = Object("Area", {10, 0});
    Circle(area, 1, true);
    Probed(area);
    Entity* mover = Object("Mover", {0, 0});
    GiveBody(mover);
    Circle(mover, 0.25f);
    Step(2);
    // The jump lands 0.5 from the area's centre, within the 1.25 that the two radii add up to. No
    // path in between is travelled, so begin and end depend on where the body stands at each step.
    mover->transform.SetPosition({10, 0.5f});
    Step();
    EXPECT_EQ(log.Count("Area:SensorBegin:Mover"), 1);
    EXPECT_NEAR(mover->transform.Position().x, 10, 1e-5) << "the body follows the teleport";
    mover->transform.SetPosition({0, 0});
    Step();
    EXPECT_EQ(log.Count("Area:SensorEnd:Mover"), 1);
}
