/*
 * Each step tests its learnt flag, shows the companion and overwrites its damage, so a value set
 * elsewhere lasts only until the next pass. With baseDamage 40 and a skill bonus of 10, the ghost
 * gets 50 and the fairy 30.
 */
#include "game/pets/CompanionCasts.h"

#include "game/hero/Warrior.h"
#include "game/pets/PEt_FairyQueen.h"
#include "game/pets/Pet_ghost.h"
#include "game/skills/SkillManager.h"

namespace game::skill_cast {

namespace {
constexpr float kQueenShare = 0.5f;

template <class Pet> Pet* Shown(const engine::Ref<engine::Entity>& slot) {
    engine::Entity* go = slot.Get();
    // An empty slot ends the step without an error.
    if (!go) return nullptr;
    if (!go->IsSelfActive()) go->Activate(true);
    return go->Get<Pet>();
}
} // namespace

void SkillSkull(Warrior& w, SkillManager& s) {
    if (!s.isSkillSkull) return;
    if (auto* ghost = Shown<Pet_ghost>(s.Skull)) ghost->damage = w.baseDamage + s.damageSkull;
}

void SkillQueen(Warrior& w, SkillManager& s) {
    if (!s.isSkillQueen) return;
    if (auto* queen = Shown<PEt_FairyQueen>(s.Queen))
        queen->damage = w.baseDamage * kQueenShare + s.damageQueen;
}

} // namespace game::skill_cast
