/*
 * Stateless helpers that spawn a hit flash and apply a slow, each doing nothing when an object or
 * component it needs is absent.
 */
#include "game/skills/AreaHit.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"

namespace game::area_hit {

void Flash(const engine::Ref<engine::GameObject>& flash, engine::Vec3 where) {
    engine::GameObject* fx = flash.Get();
    if (fx) fx->world().Instantiate(fx, where, engine::Quat::Identity());
}

void SlowUnlessSlowed(engine::GameObject& enemy, float by, float seconds) {
    auto* effect = enemy.GetComponent<Enemy_Effect>();
    const auto* e = enemy.GetComponent<Enemy>();
    // Without the isSlow test, repeated touches would subtract from an already reduced speed and
    // restart the duration.
    if (!effect || !e || effect->isSlow) return;
    effect->TakeEffectSlow(e->speed - by, seconds, true);
}

} // namespace game::area_hit
