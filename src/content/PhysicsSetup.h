#pragma once

namespace engine {
class PhysicsLayers;
}

namespace content {

/// Names the game's collision layers and sets which touch which. Layer names used by content:
/// "Hero", "HeroSensor" (the hero's child areas), "Enemy", "EnemySensor", "HeroProjectile",
/// "EnemyProjectile", "Pickup", "Wall".
void SetUpPhysicsLayers(engine::PhysicsLayers& layers);

} // namespace content
