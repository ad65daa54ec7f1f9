// Overlap-only bodies leave Box2D: the same scene played with a shot as an ordinary dynamic body
// and as an overlap-only one must hear, and make heard, the same callbacks at the same steps, and
// move the same way.
#include "PhysicsTestSupport.h"

#include <algorithm>

namespace physics_test {
namespace {

// One play of the scene in a world of its own (the fixture's helpers, outside gtest's own fixture).
class Play final : public PhysicsFixture {
  public:
    void TestBody() override {}

    // A shot flies right through a wall (no body), a trigger area and an oncoming enemy that would
    // push it if it could; its own shape goes off and on again on the way, and an impulse turns it.
    void Run(bool overlapOnly) {
        Entity* wall = Object("Wall", {3, 0});
        Box(wall, {0.5f, 4});
        Probed(wall);
        Entity* area = Object("Area", {6, 0});
        Circle(area, 1, true);
        Probed(area);
        Entity* enemy = Object("Enemy", {9, 0.2f});
        GiveBody(enemy);
        Circle(enemy, 0.5f);
        enemy->Add<Driver>()->velocity = {-2, 0};
        Probed(enemy);
        Entity* shot = Object("Shot", {0, 0});
        Body* body = GiveBody(shot);
        body->overlapOnly = overlapOnly;
        body->linearDrag = 0.5f;
        body->SetVelocity({12, 0});
        CircleShape* shape = Circle(shot, 0.25f, true);
        Probed(shot);
        for (int step = 0; step < 80; ++step) {
            if (step == 25) shape->SetEnabled(false);
            if (step == 27) shape->SetEnabled(true);
            if (step == 40) body->AddForce({-0.4f, 0.3f}, ForceMode2D::Impulse);
            Step();
            path.push_back(shot->transform.Position().xy());
            simulated = simulated && body->IsSimulated();
            found += Overlaps(shot->transform.Position().xy(), 0.1f, shape);
        }
        entries = log.entries;
    }

    std::vector<std::string> entries;
    std::vector<Vec2> path;
    bool simulated = true;
    int found = 0;
};

bool Heard(const std::vector<std::string>& entries, const std::string& what) {
    return std::any_of(entries.begin(), entries.end(),
                       [&](const std::string& e) { return e.compare(0, what.size(), what) == 0; });
}

TEST(OverlapOnly, HearsAndIsHeardAsAnOrdinarySensorBodyStepForStep) {
    std::vector<std::string> entries[2];
    std::vector<Vec2> paths[2];
    for (int mode = 0; mode < 2; ++mode) {
        Play play; // one at a time: the probes write to the live fixture's log
        play.Run(mode == 1);
        EXPECT_TRUE(play.simulated);
        EXPECT_GT(play.found, 0) << "circle queries find the shot";
        entries[mode] = play.entries;
        paths[mode] = play.path;
        // Within one step, callbacks of different pairs may come in another order.
        std::sort(entries[mode].begin(), entries[mode].end());
    }
    for (const char* what : {"Shot:SensorBegin:Wall", "Wall:SensorEnd:Shot", "Shot:SensorStay:Area",
                             "Enemy:SensorBegin:Shot", "Shot:SensorEnd:Enemy"})
        EXPECT_TRUE(Heard(entries[0], what)) << "the scene should make " << what;
    EXPECT_EQ(entries[1], entries[0]);
    ASSERT_EQ(paths[1].size(), paths[0].size());
    for (size_t i = 0; i < paths[0].size(); ++i) {
        EXPECT_NEAR(paths[1][i].x, paths[0][i].x, 1e-3f) << "step " << i;
        EXPECT_NEAR(paths[1][i].y, paths[0][i].y, 1e-3f) << "step " << i;
    }
}

} // namespace
} // namespace physics_test
