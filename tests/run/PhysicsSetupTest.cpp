/*
 * Checks which pairs of named layers touch, and how a dense crowd behaves under the game's solver
 * settings. The layer table needs no world, only a PhysicsLayers object. For the crowd, a fixture
 * builds a pillar and 48 chasers, each chaser asks for a move towards its goal on every physics
 * step, and the test measures overlaps after each of 250 steps. Layers are set up before any
 * shape, because shapes get their layer by looking up its name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/PhysicsSetup.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsTestSupport.h"

TEST(PhysicsSetupTest, CrowdPushesWallsStopAndPickupsNeverPushEnemies) {
    engine::PhysicsLayers layers;
    content::SetUpPhysicsLayers(layers);
    struct Pair {
        const char *a, *b;
        bool touch;
    };
    const Pair pairs[] = {
        {"Enemy", "Enemy", true},
        {"Enemy", "Hero", true},
        {"Hero", "Wall", true},
        {"Enemy", "Wall", true},
        {"Pickup", "Hero", true},
        {"Pickup", "HeroSensor", true},
        {"Pickup", "Wall", true},
        {"Pickup", "Enemy", false},
        {"Pickup", "Pickup", false},
        {"HeroProjectile", "Enemy", true},
        {"HeroProjectile", "Hero", false},
        {"EnemyProjectile", "Hero", true},
        {"EnemyProjectile", "Enemy", false},
        {"HeroSensor", "Enemy", true},
        {"HeroSensor", "Wall", false},
        {"Wall", "Wall", false},
    };
    for (const Pair& p : pairs)
        EXPECT_EQ(layers.Collides(layers.IndexOf(p.a), layers.IndexOf(p.b)), p.touch) << p.a << " / " << p.b;
}

namespace {

using namespace physics_test;

// Walks its body towards a point as enemies chase the hero: a move to a position every step.
class Chaser : public Behaviour<Chaser> {
  public:
    Vec2 goal;
    float speed = 2.5f;
    void PhysicsStep() override {
        auto* rb = Get<Body>();
        if (!rb) return;
        const Vec2 here = rb->Position();
        // Only the direction comes from the goal, so each request has the same length, speed *
        // kStep, however far the goal is.
        rb->MovePosition(here + (goal - here).Normalized() * (speed * kStep));
    }
};

class CrowdAtPillar : public PhysicsFixture {
  protected:
    static constexpr float kRadius = 0.4f, kPillarHalf = 1.0f;
    CrowdAtPillar() {
        content::SetUpPhysicsLayers(physics.Layers());
        content::SetUpPhysicsSolver(physics);
        Box(Object("Pillar", {0, 0}), {2 * kPillarHalf, 2 * kPillarHalf})->layer =
            physics.Layers().IndexOf("Wall");
        // A block of chasers on one side, all heading for a point behind the pillar.
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 8; ++col) {
                // Centres 0.85 apart against a diameter of 0.8 leave a gap of 0.05, so no chaser
                // starts inside another and any overlap measured later comes from the pressing.
                Entity* go = Object("Enemy", {-6.0f - row * 0.85f, -3.0f + col * 0.85f});
                GiveBody(go);
                Circle(go, kRadius)->layer = physics.Layers().IndexOf("Enemy");
                go->Add<Chaser>()->goal = {4, 0};
                crowd.push_back(go);
            }
    }
    std::vector<Entity*> crowd;
};

} // namespace

// With the game's solver passes the crowd flows round the pillar as solid bodies: none sinks into
// it and neighbours pressed together stay nearly apart.
TEST_F(CrowdAtPillar, PressesRoundItWithoutSinkingInOrMelting) {
    float deepestInPillar = 0, worstOverlap = 0;
    for (int frame = 0; frame < 250; ++frame) {
        Step();
        for (size_t i = 0; i < crowd.size(); ++i) {
            const Vec2 p = crowd[i]->transform.Position().xy();
            // Takes the larger axis distance: a centre at (-1.2, 0) is 0.2 outside, so a radius of
            // 0.4 has sunk in by 0.2, just at the limit. Near a corner this reads less than the
            // true distance, which only makes the check stricter.
            const float outside =
                std::max(std::fabs(p.x), std::fabs(p.y)) - kPillarHalf; // centre's distance out of the box
            deepestInPillar = std::max(deepestInPillar, kRadius - outside);
            for (size_t j = i + 1; j < crowd.size(); ++j) {
                const float gap = (crowd[j]->transform.Position().xy() - p).Length();
                worstOverlap = std::max(worstOverlap, 2 * kRadius - gap);
            }
        }
    }
    EXPECT_LT(deepestInPillar, 0.5f * kRadius) << "a chaser sank into the pillar";
    EXPECT_LT(worstOverlap, 0.5f * kRadius) << "pressed chasers melted into each other";
    // A crowd stuck in front of the pillar could meet both limits above, so one chaser that
    // started at x = -6 must also have passed the pillar's centre.
    EXPECT_GT(crowd.front()->transform.Position().x, 0.0f) << "the crowd got past the pillar";
}
