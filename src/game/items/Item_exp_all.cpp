/*
 * On the hero's touch, finds the objects tagged "EXP" and points each one's ExpDrop at the hero
 * with its movement switched on and sound off. The item only sets this state and is then
 * destroyed; it does not move the gems itself.
 */
#include "game/items/Item_exp_all.h"

#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/items/ItemTouch.h"
#include "game/pickups/ExpDrop.h"

namespace game {

void Item_exp_all::Start() {
    animator = GetComponent<engine::Animator>();
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void Item_exp_all::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!item_touch::IsHero(other) || !gameObject().ActiveInHierarchy()) return;
    item_touch::PlayPickup(_playsoundOnStart);
    found.clear();
    world().FindGameObjectsWithTag("EXP", found);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    Warrior* hero = other.gameObject().GetComponentInParent<Warrior>();
    // The loop below appends, so entries from an earlier contact would otherwise remain in the
    // list.
    exp.clear();
    for (engine::GameObject* gem : found) {
        exp.emplace_back(gem);
        e = gem->GetComponent<ExpDrop>();
        if (ExpDrop* drop = e.Get()) {
            drop->war = hero;
            drop->moveToPlayer = true;
            drop->sound = false;
        }
    }
    world().Destroy(&gameObject());
}

} // namespace game
