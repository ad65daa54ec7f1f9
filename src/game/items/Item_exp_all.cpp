/*
 * Points the gems present at the moment of the hero's touch at that hero and sets them moving.
 * Gems that appear later are not affected, because the search runs once.
 */
#include "game/items/Item_exp_all.h"

#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/items/ItemTouch.h"
#include "game/pickups/ExpDrop.h"

namespace game {

void Item_exp_all::Start() {
    animator = Get<engine::Animator>();
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void Item_exp_all::OnSensorBegin(engine::Shape& other) {
    if (!item_touch::IsHero(other) || !entity().IsActiveInTree()) return;
    item_touch::PlayPickup(_playsoundOnStart);
    found.clear();
    world().FindAllByTag("EXP", found);
    if (engine::Animator* a = animator.Get()) a->SetTrigger("Destroy");
    Warrior* hero = other.entity().FindInParents<Warrior>();
    exp.clear();
    for (engine::Entity* gem : found) {
        // The list takes each tagged entity, even one without an ExpDrop; only those that have the
        // component are redirected.
        exp.emplace_back(gem);
        e = gem->Get<ExpDrop>();
        if (ExpDrop* drop = e.Get()) {
            drop->war = hero;
            drop->moveToPlayer = true;
            drop->sound = false;
        }
    }
    world().Destroy(&entity());
}

} // namespace game
