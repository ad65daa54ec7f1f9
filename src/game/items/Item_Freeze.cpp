/*
 * Slows the enemies when the hero first touches the item, using the list left by the last
 * end-of-frame refresh. The touch itself records nothing new.
 */
#include "game/items/Item_Freeze.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/items/ItemTouch.h"

namespace game {

void Item_Freeze::OnActivate() {
    used = false;
}

void Item_Freeze::Start() {
    animator = Get<engine::Animator>();
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void Item_Freeze::AfterFrame() {
    item_touch::Record(world(), "Enemy", found, enemies);
}

void Item_Freeze::OnSensorBegin(engine::Shape& other) {
    if (used || !item_touch::IsHero(other)) return;
    used = true;
    item_touch::PlayPickup(_playsoundOnStart);
    StartRoutine(DestroyAll());
}

engine::Routine Item_Freeze::DestroyAll() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    for (const auto& ref : enemies) {
        engine::Entity* go = ref.Get();
        if (!go || !go->IsActiveInTree()) continue;
        e = go->Get<Enemy_Effect>();
        if (Enemy_Effect* effect = e.Get()) effect->TakeEffectSlow(0, kFreezeSeconds, true);
    }
    co_await engine::WaitSeconds{kVanishDelay};
    // This delay starts after the wait above, so the item goes 0.2 + 5 = 5.2 s after the touch.
    // Until then `used` blocks a second freeze.
    world().Destroy(&entity(), kFreezeSeconds);
}

} // namespace game
