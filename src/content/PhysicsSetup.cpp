#include "content/PhysicsSetup.h"

#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/PhysicsWorld.h"

namespace content {

namespace {
struct LayerRow {
    const char* layer;
    std::initializer_list<std::string_view> touches;
};
// Symmetric: a pair listed on either row touches. Pickups and projectiles never push (they are
// triggers); walls stop heroes and enemies; enemies push each other and the hero.
const LayerRow kRows[] = {
    {"Hero", {"Enemy", "Wall", "EnemyProjectile", "EnemySensor", "Pickup"}},
    {"HeroSensor", {"Enemy", "Pickup"}},
    {"Enemy", {"Enemy", "Wall", "HeroProjectile"}},
    {"EnemySensor", {}},
    {"HeroProjectile", {"Wall"}},
    {"EnemyProjectile", {}},
    {"Pickup", {"Wall"}},
    {"Wall", {}},
};
} // namespace

void SetUpPhysicsLayers(engine::PhysicsLayers& layers) {
    for (const LayerRow& row : kRows)
        layers.Define(row.layer);
    int def = layers.IndexOf("Default");
    for (const LayerRow& row : kRows)
        layers.SetCollisionMask(layers.IndexOf(row.layer), layers.Bit(def));
    for (const LayerRow& row : kRows)
        for (std::string_view other : row.touches)
            layers.SetCollision(layers.IndexOf(row.layer), layers.IndexOf(other), true);
}

void SetUpPhysicsSolver(engine::PhysicsWorld& physics) {
    physics.SetSolverIterations(kPhysicsSolver.velocityIterations, kPhysicsSolver.positionIterations);
}

} // namespace content
