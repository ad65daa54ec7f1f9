#include "game/items/Item_DestroyAll.h"

#include "engine/core/World.h"
#include "game/enemies/Enemy.h"
#include "game/items/ItemTouch.h"
#include "game/items/Item_ActiveCollider.h"

namespace game {

namespace {
void Record(engine::World& world, std::string_view tag, std::vector<engine::Ref<engine::GameObject>>& out) {
    static thread_local std::vector<engine::GameObject*> found;
    found.clear();
    world.FindGameObjectsWithTag(tag, found);
    out.clear();
    for (engine::GameObject* go : found) out.emplace_back(go);
}
} // namespace

void Item_DestroyAll::OnEnable() {
    used = false;
}

void Item_DestroyAll::Start() {
    animator = GetComponent<engine::Animator>();
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void Item_DestroyAll::OnTriggerEnter2D(engine::Collider2D& other) {
    if (used || !item_touch::IsHero(other)) return;
    used = true;
    item_touch::PlayPickup(_playsoundOnStart);
    Record(world(), "Enemy", enemies);
    Record(world(), "Item", items);
    StartCoroutine(DestroyAll());
}

engine::Routine Item_DestroyAll::DestroyAll() {
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    for (const auto& ref : enemies) {
        engine::GameObject* go = ref.Get();
        if (!go || !go->ActiveInHierarchy()) continue;
        e = go->GetComponent<Enemy>();
        if (Enemy* enemy = e.Get()) enemy->TakeDamge(kBlow);
    }
    co_await engine::WaitSeconds{kSweepDelay};
    SweepItems();
    SweepGems();
    world().pool().Return(&gameObject());
}

// Inventory icons are never swept; a chest's copies are destroyed by the pool.
void Item_DestroyAll::SweepItems() {
    for (const auto& ref : items) {
        engine::GameObject* go = ref.Get();
        if (!go || go == &gameObject() || !go->ActiveInHierarchy()) continue;
        auto* guard = go->GetComponent<Item_ActiveCollider>();
        if (guard && guard->taked) continue;
        world().pool().Return(go);
    }
}

void Item_DestroyAll::SweepGems() {
    Record(world(), "EXP", exp);
    for (const auto& ref : exp)
        if (engine::GameObject* gem = ref.Get(); gem && gem->ActiveInHierarchy()) world().pool().Return(gem);
}

} // namespace game
