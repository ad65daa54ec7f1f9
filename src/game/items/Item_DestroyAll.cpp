/*
 * Clears the field in two stages. The hero's first touch records the enemies and items and starts
 * a routine, which strikes the enemies, waits, then sweeps the items and gems. The item list dates
 * from the touch, while gems are looked up after the wait, so those dropped in between are
 * included.
 */
#include "game/items/Item_DestroyAll.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/items/ItemTouch.h"
#include "game/items/Item_ActiveCollider.h"

namespace game {

void Item_DestroyAll::OnActivate() {
    // A pooled copy keeps its fields, so without this reset its next life would ignore the hero.
    used = false;
}

void Item_DestroyAll::Start() {
    animator = Get<engine::Animator>();
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void Item_DestroyAll::OnSensorBegin(engine::Shape& other) {
    if (used || !item_touch::IsHero(other)) return;
    used = true;
    item_touch::PlayPickup(_playsoundOnStart);
    item_touch::Record(world(), "Enemy", found, enemies);
    item_touch::Record(world(), "Item", found, items);
    StartRoutine(DestroyAll());
}

engine::Routine Item_DestroyAll::DestroyAll() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    for (const auto& ref : enemies) {
        engine::Entity* go = ref.Get();
        // The entity may have gone or been switched off since it was recorded.
        if (!go || !go->IsActiveInTree()) continue;
        e = go->Get<Enemy>();
        if (Enemy* enemy = e.Get()) enemy->TakeDamge(kBlow);
    }
    co_await engine::WaitSeconds{kSweepDelay};
    SweepItems();
    SweepGems();
    // At the end of the frame: returning now would stop this routine while it runs.
    world().pool().Return(&entity(), 0);
}

// Inventory icons are never swept; a chest's copies are destroyed by the pool.
void Item_DestroyAll::SweepItems() {
    for (const auto& ref : items) {
        engine::Entity* go = ref.Get();
        // This item can be in its own list; returning it here would end the routine before the
        // gems are swept.
        if (!go || go == &entity() || !go->IsActiveInTree()) continue;
        auto* guard = go->Get<Item_ActiveCollider>();
        if (guard && guard->taked) continue;
        world().pool().Return(go);
    }
}

void Item_DestroyAll::SweepGems() {
    item_touch::Record(world(), "EXP", found, exp);
    for (const auto& ref : exp)
        if (engine::Entity* gem = ref.Get(); gem && gem->IsActiveInTree()) world().pool().Return(gem);
}

} // namespace game
