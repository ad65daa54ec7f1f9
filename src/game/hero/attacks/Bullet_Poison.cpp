#include "game/hero/attacks/Bullet_Poison.h"

#include "engine/physics/Shape.h"
#include "game/enemies/Enemy_Effect.h"

namespace game {

// Writes the poison directly, stacks untouched, as TakeEffectPoison(damage, 3, true) would.
void Bullet_Poison::OnSensorBegin(engine::Shape& other) {
    if (!canBulletPoison || !other.entity().HasTag("Enemy")) return;
    auto* effect = other.entity().Get<Enemy_Effect>();
    if (!effect) return;
    effect->isPoisoned = true;
    effect->timePoisoned = 3;
    effect->poisonDamage = damage;
}

} // namespace game
