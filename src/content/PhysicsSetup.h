#pragma once

namespace engine {
class PhysicsLayers;
class PhysicsWorld;
} // namespace engine

namespace content {

/// Names the game's collision layers and sets which touch which. Layer names used by content:
/// "Hero", "HeroSensor" (the hero's child areas), "Enemy", "EnemySensor", "HeroProjectile",
/// "EnemyProjectile", "Pickup", "Wall".
void SetUpPhysicsLayers(engine::PhysicsLayers& layers);

/// Box2D solver passes a step for the game's world. Fewer passes make the crowd's step cheaper (4 and 2
/// cost a fifth less in the island solve) but change which game a seed gives; at 1 and 1 pressed
/// chasers sink into each other.
struct PhysicsSolverDef {
    /// Velocity passes: every pass costs each touching pair again.
    int velocityIterations = 8;
    /// Position passes: what pushes a packed crowd back out of a pillar.
    int positionIterations = 3;
};
inline constexpr PhysicsSolverDef kPhysicsSolver{};

/// Applies kPhysicsSolver to the game's physics world.
void SetUpPhysicsSolver(engine::PhysicsWorld& physics);

} // namespace content
