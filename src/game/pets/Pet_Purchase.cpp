#include "game/pets/Pet_Purchase.h"

#include <string>

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/Warrior.h"
#include "game/pets/PetKit.h"
#include "game/pets/Pet_AttackRange.h"
#include "game/run/GameManager.h"

namespace game {

// Priced from the gold the run holds when the companion appears: from a fifth of it up to twice it.
void Pet_Purchase::OnCreate() {
    if (!anim) anim = Get<engine::Animator>();
    const GameManager* gm = GameManager::gm.Get();
    const int32_t gold = gm ? gm->gold : 0;
    costToRevive = gold > 0 ? world().random().Range(gold / 5, 2 * gold) : 0;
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
    if (engine::TextMesh* label = reviveText.Get()) {
        label->text = std::to_string(costToRevive) + " GOLD ?";
        label->entity().Activate(true);
    }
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
    if (!canRevive) return;
    reviveOrNot = true;
    GameManager* gm = GameManager::gm.Get();
    if (gm && gm->gold >= costToRevive) {
        gm->gold -= costToRevive;
        if (engine::Animator* a = anim.Get()) a->SetBool("Revive", true);
    }
}

} // namespace game
