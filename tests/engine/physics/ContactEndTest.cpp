// Whatever takes a shape out of a touching pair ends the contact: the sides still active hear one
// exit, and nothing is reported about the ended shape afterwards.
#include "PhysicsTestSupport.h"

using namespace physics_test;

namespace {

// Each value is one way to end a touching pair, carried out by the fixture's Act between two
// steps. The last one keeps the shape and changes the kind of pair it forms.
enum class Action {
    Deactivate,
    Destroy,
    DisableShape,
    DestroyShape,
    DestroyBody,
    RemoveBodyNow,
    SensorToSolid,
};

struct EndCase {
    const char* name;
    Action action;
    bool immediate;      // the exit arrives inside the call, before any further step
    bool moverHearsExit; // the mover's object is still active
};
void PrintTo(const EndCase& c, std::ostream* os) {
    *os << c.name;
}

// The world.Destroy cases aren't immediate because the object or component is taken away later,
// around the next step; changing the sensor flag also waits for a step. The mover misses its exit
// in the two rows where its whole object goes. Where just a shape or the body goes, its probe is
// still there to hear it.
const EndCase kCases[] = {
    {"Deactivate", Action::Deactivate, true, false},
    {"Destroy", Action::Destroy, false, false},
    {"DisableShape", Action::DisableShape, true, true},
    {"DestroyShape", Action::DestroyShape, false, true},
    {"DestroyBody", Action::DestroyBody, false, true},
    {"RemoveBodyNow", Action::RemoveBodyNow, true, true},
    {"SensorToSolid", Action::SensorToSolid, false, true},
};

class ContactEnd : public PhysicsFixture, public ::testing::WithParamInterface<EndCase> {
  protected:
    // Works on the three pointers below, which the test must have set before it calls this. After
    // the destroying actions the matching pointer must not be used again.
    void Act(Action a) {
        switch (a) {
        case Action::Deactivate:
            mover->Activate(false);
            break;
        case Action::Destroy:
            world.Destroy(mover);
            break;
        case Action::DisableShape:
            moverShape->SetEnabled(false);
            break;
        case Action::DestroyShape:
            world.Destroy(moverShape);
            break;
        case Action::DestroyBody:
            world.Destroy(moverBody);
            break;
        case Action::RemoveBodyNow:
            moverBody->RemoveBody();
            break;
        case Action::SensorToSolid:
            moverShape->isSensor = false;
            break;
        }
    }
    Entity* mover = nullptr;
    Body* moverBody = nullptr;
    CircleShape* moverShape = nullptr;
};

} // namespace

TEST_P(ContactEnd, SidesStillActiveHearOneExitAndNothingAfter) {
    const EndCase& c = GetParam();
    // The circle reaches x = 0.5 and the wall begins at x = 0, so they overlap from the first
    // step. As a sensor the circle isn't pushed out, and with no driver the pair stays touching
    // until Act ends it.
    mover = Object("Mover", {0, 0});
    moverBody = GiveBody(mover);
    moverShape = Circle(mover, 0.5f, true);
    Probed(mover);
    Entity* wall = Object("Wall", {0.5f, 0});
    Box(wall, {1, 1});
    Probed(wall);
    Step(3);
    ASSERT_EQ(log.Count("Wall:SensorBegin:Mover"), 1);
    ASSERT_EQ(log.Count("Mover:SensorBegin:Wall"), 1);

    Act(c.action);
    if (c.immediate) {
        EXPECT_EQ(log.Count("Wall:SensorEnd:Mover"), 1) << "ended inside the call";
        EXPECT_EQ(log.Count("Mover:SensorEnd:Wall"), c.moverHearsExit ? 1 : 0);
    }
    // Endings that were put off arrive by the end of this step. For the immediate ones the counts
    // must stay the same, which shows that the step doesn't report the exit again.
    Step();
    EXPECT_EQ(log.Count("Wall:SensorEnd:Mover"), 1);
    EXPECT_EQ(log.Count("Mover:SensorEnd:Wall"), c.moverHearsExit ? 1 : 0);
    // Marks the end of the log, so the loop below looks at entries from the next five steps alone.
    size_t afterExit = log.entries.size();
    Step(5);

    for (size_t i = afterExit; i < log.entries.size(); ++i)
        EXPECT_EQ(log.entries[i].find("Sensor"), std::string::npos)
            << "reported after its end: " << log.entries[i];
    // The shape still overlaps the wall, now as a solid, so contact entries are expected here and
    // sensor entries aren't.
    if (c.action == Action::SensorToSolid) {
        EXPECT_GE(log.Count("Mover:ContactBegin:Wall"), 1) << "the solid reports as a new collision";
        EXPECT_GE(log.Count("Wall:ContactBegin:Mover"), 1);
    } else {
        // With its body gone, the mover's shape becomes a static one that still overlaps the wall,
        // and two static shapes must not start a new pair.
        EXPECT_EQ(log.entries.size(), afterExit) << "static leftovers never pair with the static wall";
    }
}

INSTANTIATE_TEST_SUITE_P(Endings, ContactEnd, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class ContactEndDetails : public PhysicsFixture {};

// The mover never leaves the area, so the second begin comes from the reactivation. It needs a
// step, while the single end was already logged on deactivation.
TEST_F(ContactEndDetails, ReactivatedObjectBeginsAgainAtTheNextStep) {
    Entity* area = Object("Area", {0, 0});
    Circle(area, 1, true);
    Probed(area);
    Entity* mover = Object("Mover", {0.5f, 0});
    GiveBody(mover);
    Circle(mover, 0.25f);
    Step(2);
    mover->Activate(false);
    Step(2);
    mover->Activate(true);
    EXPECT_EQ(log.Count("Area:SensorBegin:Mover"), 1);
    Step();
    EXPECT_EQ(log.Count("Area:SensorBegin:Mover"), 2);
    EXPECT_EQ(log.Count("Area:SensorEnd:Mover"), 1);
}

TEST_F(ContactEndDetails, BodyRemovedAndAddedAgainKeepsWorking) {
    Entity* area = Object("Area", {3, 0});
    Circle(area, 0.5f, true);
    Probed(area);
    Entity* mover = Object("Mover", {0, 0});
    Body* rb = GiveBody(mover);
    Circle(mover, 0.25f);
    mover->Add<Driver>()->velocity = {5, 0};
    Step(5);
    EXPECT_NEAR(mover->transform.Position().x, 0.5f, 1e-4);

    // The driver gives 0.1 a step, so one more step takes the mover from 0.5 to 0.6 before the
    // body goes. The other four steps must not move it.
    world.Destroy(rb); // still simulated in this frame's step, gone at its end
    Step(5);
    EXPECT_NEAR(mover->transform.Position().x, 0.6f, 1e-4) << "a shape without a body stays put";
    EXPECT_EQ(mover->Get<Body>(), nullptr);

    // The driver stayed on the object and finds the new body: 40 steps add 4. On the way the mover
    // touches the area from about x = 2.25 to 3.75, which gives one begin and one end.
    GiveBody(mover);
    Step(40);
    EXPECT_NEAR(mover->transform.Position().x, 4.6f, 1e-3) << "moves again with the new body";
    EXPECT_EQ(log.Count("Area:SensorBegin:Mover"), 1);
    EXPECT_EQ(log.Count("Area:SensorEnd:Mover"), 1);
}
