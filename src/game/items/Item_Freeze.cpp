/*
 * Keeps a list of enemies that LateUpdate refreshes, and on the hero's first touch applies the
 * slow effect to those still active. The item is destroyed rather than pooled, 0.2 + 5 = 5.2
 * seconds after the pickup.
 */
#include "game/items/Item_Freeze.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/items/ItemTouch.h"

namespace game {

void Item_Freeze::OnEnable() {
    used = false;
}

void Item_Freeze::Start() {
    animator = GetComponent<engine::Animator>();
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void Item_Freeze::LateUpdate() {
    item_touch::Record(world(), "Enemy", found, enemies);
}

void Item_Freeze::OnTriggerEnter2D(engine::Collider2D& other) {
    if (used || !item_touch::IsHero(other)) return;
    // The item outlives its pickup by seconds, so this flag keeps later contacts from applying the
    // effect again.
    used = true;
    item_touch::PlayPickup(_playsoundOnStart);
    StartCoroutine(DestroyAll());
}

engine::Routine Item_Freeze::DestroyAll() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    for (const auto& ref : enemies) {
        engine::GameObject* go = ref.Get();
        if (!go || !go->ActiveInHierarchy()) continue;
        e = go->GetComponent<Enemy_Effect>();
        if (Enemy_Effect* effect = e.Get()) effect->TakeEffectSlow(0, kFreezeSeconds, true);
    }
    co_await engine::WaitSeconds{kVanishDelay};
    world().Destroy(&gameObject(), kFreezeSeconds);
}

} // namespace game
