/*
 * Helpers for touching an enemy: one clones the hit flash, the other applies a slow through the
 * enemy's effect component.
 */
#include "game/skills/area/AreaHit.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"

namespace game::area_hit {

void Flash(const engine::Ref<engine::Entity>& flash, engine::Vec3 where) {
    engine::Entity* fx = flash.Get();
    if (fx) fx->world().Clone(fx, where, engine::Quat::Identity());
}

void SlowUnlessSlowed(engine::Entity& enemy, float by, float seconds) {
    auto* effect = enemy.Get<Enemy_Effect>();
    const auto* e = enemy.Get<Enemy>();
    if (!effect || !e || effect->isSlow) return;
    // Passes the resulting speed, not the reduction: speed 5 less 2 hands over 3.
    effect->TakeEffectSlow(e->speed - by, seconds, true);
}

} // namespace game::area_hit
