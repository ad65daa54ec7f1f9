/*
 * On the hero's touch, records the enemies and items, strikes the enemies, waits, then returns
 * loose items and gems to the pool, with this object last. `used` admits one pickup per life, and
 * OnEnable clears it when a pooled copy is placed again.
 */
#include "game/items/Item_DestroyAll.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/items/ItemTouch.h"
#include "game/items/Item_ActiveCollider.h"

namespace game {

void Item_DestroyAll::OnEnable() {
    used = false;
}

void Item_DestroyAll::Start() {
    animator = GetComponent<engine::Animator>();
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void Item_DestroyAll::OnTriggerEnter2D(engine::Collider2D& other) {
    if (used || !item_touch::IsHero(other)) return;
    // Set before the routine starts, because the object stays in place during the wait and another
    // contact would start a second sweep.
    used = true;
    item_touch::PlayPickup(_playsoundOnStart);
    item_touch::Record(world(), "Enemy", found, enemies);
    item_touch::Record(world(), "Item", found, items);
    StartCoroutine(DestroyAll());
}

engine::Routine Item_DestroyAll::DestroyAll() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    for (const auto& ref : enemies) {
        engine::GameObject* go = ref.Get();
        // A recorded enemy may be gone or inactive by its turn, for example after an earlier blow
        // in this loop.
        if (!go || !go->ActiveInHierarchy()) continue;
        e = go->GetComponent<Enemy>();
        if (Enemy* enemy = e.Get()) enemy->TakeDamge(kBlow);
    }
    co_await engine::WaitSeconds{kSweepDelay};
    SweepItems();
    SweepGems();
    // At the end of the frame: returning now would stop this routine while it runs.
    world().pool().Return(&gameObject(), 0);
}

// Inventory icons are never swept; a chest's copies are destroyed by the pool.
void Item_DestroyAll::SweepItems() {
    for (const auto& ref : items) {
        engine::GameObject* go = ref.Get();
        // Its own object is skipped here: returning it now would stop the routine before the gems
        // are swept. The list is also older than the wait, so each entry is checked again.
        if (!go || go == &gameObject() || !go->ActiveInHierarchy()) continue;
        auto* guard = go->GetComponent<Item_ActiveCollider>();
        if (guard && guard->taked) continue;
        world().pool().Return(go);
    }
}

void Item_DestroyAll::SweepGems() {
    // Gems are looked up after the wait, unlike items, so those dropped by the dying enemies are
    // included.
    item_touch::Record(world(), "EXP", found, exp);
    for (const auto& ref : exp)
        if (engine::GameObject* gem = ref.Get(); gem && gem->ActiveInHierarchy()) world().pool().Return(gem);
}

} // namespace game
