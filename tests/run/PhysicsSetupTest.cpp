#include <gtest/gtest.h>

#include "content/PhysicsSetup.h"
#include "engine/physics/PhysicsLayers.h"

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
