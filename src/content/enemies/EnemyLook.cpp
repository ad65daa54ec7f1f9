/*
 * Fills in an enemy's effect settings and turns look and layer names into ids. Both lookups accept
 * a missing atlas or physics world and return a usable default, so templates can be built without
 * either.
 */
#include "content/enemies/EnemyLook.h"

#include <algorithm>

#include "engine/core/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "game/enemies/Enemy_Effect.h"

namespace content {

void SetUpEnemyEffects(game::Enemy_Effect& effects, engine::Color spriteColor, const EnemyEffectLook& look) {
    effects.slow = look.slow;
    effects.stun = look.stun;
    effects.Poisoned = look.poisoned;
    effects.startTimeDamage_Poison = look.poisonInterval;
    effects.startColor = spriteColor;
}

engine::LookId EnemyLookId(const engine::TextureAtlas* atlas, const std::string& name) {
    return atlas && atlas->Has(name) ? atlas->Find(name) : engine::kNoLook;
}

int EnemyLayerIndex(const engine::World& world, const char* name) {
    const auto* physics = world.Service<engine::PhysicsWorld>();
    // The clamp turns a negative index for an unknown name into layer 0.
    return physics ? std::max(0, physics->Layers().IndexOf(name)) : 0;
}

} // namespace content
