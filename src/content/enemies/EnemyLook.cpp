/*
 * Small helpers that load an enemy's effect component with its tints and turn look and layer names
 * into ids.
 */
#include "content/enemies/EnemyLook.h"

#include "content/kit/TemplateParts.h"
#include "game/enemies/Enemy_Effect.h"

namespace content {

void SetUpEnemyEffects(game::Enemy_Effect& effects, engine::Color spriteColor, const EnemyEffectLook& look) {
    effects.slow = look.slow;
    effects.stun = look.stun;
    effects.Poisoned = look.poisoned;
    effects.startTimeDamage_Poison = look.poisonInterval;
    // The sprite's own tint, kept so the effects have a colour to return to.
    effects.startColor = spriteColor;
}

engine::LookId EnemyLookId(const engine::TextureAtlas* atlas, const std::string& name) {
    return FindLookQuietly(atlas, name.c_str());
}

int EnemyLayerIndex(const engine::World& world, const char* name) {
    return LayerIndex(world, name);
}

} // namespace content
