#pragma once
// What every enemy template shares, bosses included: the effect tints and poison rhythm, and the
// lookups the builders need (a look by name, a physics layer by name), all safe without an atlas
// or a physics world (tests).
#include <string>

#include "engine/core/Math.h"
#include "engine/render/TextureAtlas.h"

namespace engine {
class World;
} // namespace engine

namespace game {
class Enemy_Effect;
} // namespace game

namespace content {

struct EnemyEffectLook {
    engine::Color slow{0.45f, 0.7f, 1.0f, 1};
    engine::Color stun{1.0f, 0.95f, 0.35f, 1};
    engine::Color poisoned{0.5f, 1.0f, 0.35f, 1};
    /// Seconds between poison bursts.
    float poisonInterval = 1.0f;
};
inline constexpr EnemyEffectLook kEnemyEffectLook{};

/// Tints, poison interval and the sprite's own colour on an enemy's effects.
void SetUpEnemyEffects(game::Enemy_Effect& effects, engine::Color spriteColor,
                       const EnemyEffectLook& look = kEnemyEffectLook);

/// The look `name`, or kNoLook without an atlas or without such a look.
engine::LookId EnemyLookId(const engine::TextureAtlas* atlas, const std::string& name);
/// The index of physics layer `name`, or 0 (the default layer) when unknown.
int EnemyLayerIndex(const engine::World& world, const char* name);

} // namespace content
