/*
 * Sells a companion to the hero and then drives it. Awake fixes the price, and the trigger
 * handlers track whether the hero is close enough to buy. Update completes the sale and, once the
 * animator's "Revive" bool is set, feeds the shooter and follows the hero instead. That bool is
 * the only record of the purchase, so an animator is needed for the pet to count as revived.
 */
#include "game/pets/Pet_Purchase.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/Warrior.h"
#include "game/pets/PetKit.h"
#include "game/pets/Pet_AttackRange.h"
#include "game/run/GameManager.h"

namespace game {

// Priced from the gold the run holds when the companion appears: from a fifth of it up to twice it.
void Pet_Purchase::Awake() {
    if (!anim) anim = GetComponent<engine::Animator>();
    const GameManager* gm = GameManager::gm.Get();
    const int32_t gold = gm ? gm->gold : 0;
    // The upper bound is exclusive: 100 gold gives a price from 20 to 199. Without gold the
    // companion is free.
    costToRevive = gold > 0 ? world().random().Range(gold / 5, 2 * gold) : 0;
}

bool Pet_Purchase::Revived() const {
    const engine::Animator* a = anim.Get();
    return a && a->GetBool("Revive");
}

void Pet_Purchase::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& obj = other.gameObject();
    if (!obj.CompareTag("Player") || Revived()) return;
    canRevive = true;
    player = &obj;
    if (engine::TextMesh* label = reviveText.Get()) {
        label->text = std::to_string(costToRevive) + " GOLD ?";
        label->gameObject().SetActive(true);
    }
}

void Pet_Purchase::OnTriggerExit2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    // `player` is kept on purpose of following: a revived pet still needs it after the hero has
    // walked away.
    canRevive = false;
    reviveOrNot = false;
    if (engine::TextMesh* label = reviveText.Get()) label->gameObject().SetActive(false);
}

void Pet_Purchase::Update() {
    if (Revived()) {
        const engine::GameObject* hero = player.Get();
        if (auto* shooter = GetComponent<Pet_AttackRange>()) {
            shooter->canAttack = true;
            // Read again on each frame so that the pet follows the hero's upgrades: a `baseDamage`
            // of 30 gives shots of 10.
            if (const Warrior* w = hero ? hero->GetComponent<Warrior>() : nullptr)
                shooter->baseDamage = w->baseDamage / kDamageDivisor;
        }
        if (hero) pets::FollowStep(gameObject(), *hero, maxDistance);
        return;
    }
    if (!canRevive) return;
    // No key press is involved; a hero who stays in the trigger buys as soon as the gold suffices.
    reviveOrNot = true;
    GameManager* gm = GameManager::gm.Get();
    if (gm && gm->gold >= costToRevive) {
        gm->gold -= costToRevive;
        if (engine::Animator* a = anim.Get()) a->SetBool("Revive", true);
    }
}

} // namespace game
