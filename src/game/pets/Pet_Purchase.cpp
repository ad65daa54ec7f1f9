#include "game/pets/Pet_Purchase.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/Warrior.h"
#include "game/pets/PetKit.h"
#include "game/pets/Pet_AttackRange.h"
#include "game/run/GameManager.h"

namespace game {

void Pet_Purchase::OnCreate() {
    if (!anim) anim = Get<engine::Animator>();
    Price();
}

// Priced from the gold the run holds when the companion appears, from a fifth of it up to twice
// it. One built with the scene appears before the run manager has read the stored gold: it waits
// for that instead of pricing itself from nothing.
bool Pet_Purchase::Price() {
    if (m_priced) return true;
    const GameManager* gm = GameManager::gm.Get();
    if (!gm || !gm->GoldLoaded()) return false;
    const int32_t gold = gm->gold;
    costToRevive = gold > 0 ? world().random().Range(gold / 5, 2 * gold) : 0;
    m_priced = true;
    return true;
}

void Pet_Purchase::ShowPrice() {
    if (engine::TextMesh* label = reviveText.Get()) {
        label->text = std::to_string(costToRevive) + " GOLD ?";
        label->entity().Activate(true);
    }
}

bool Pet_Purchase::Revived() const {
    const engine::Animator* a = anim.Get();
    return a && a->GetBool("Revive");
}

void Pet_Purchase::OnSensorBegin(engine::Shape& other) {
    engine::Entity& obj = other.entity();
    if (!obj.HasTag("Player") || Revived()) return;
    canRevive = true;
    player = &obj;
    if (Price()) ShowPrice();
}

void Pet_Purchase::OnSensorEnd(engine::Shape& other) {
    if (!other.entity().HasTag("Player")) return;
    canRevive = false;
    reviveOrNot = false;
    if (engine::TextMesh* label = reviveText.Get()) label->entity().Activate(false);
}

void Pet_Purchase::Update() {
    if (Revived()) {
        const engine::Entity* hero = player.Get();
        if (auto* shooter = Get<Pet_AttackRange>()) {
            shooter->canAttack = true;
            if (const Warrior* w = hero ? hero->Get<Warrior>() : nullptr)
                shooter->baseDamage = w->baseDamage / kDamageDivisor;
        }
        if (hero) pets::FollowStep(entity(), *hero, maxDistance);
        return;
    }
    const bool wasPriced = m_priced;
    if (!Price() || !canRevive) return;
    if (!wasPriced) ShowPrice();
    reviveOrNot = true;
    GameManager* gm = GameManager::gm.Get();
    if (gm && gm->gold >= costToRevive) {
        gm->gold -= costToRevive;
        if (engine::Animator* a = anim.Get()) a->SetBool("Revive", true);
    }
}

} // namespace game
