/*
 * Moves the shot while isSkill is set and spends it on a contact tagged "Enemy", feeding the skull
 * counter.
 */
#include "game/skills/strike/Skill_Ghost.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"

namespace game {

void Skill_Ghost::Update() {
    if (isSkill) transform().Translate(transform().Right() * (speed * engine::Time::DeltaTime()));
    world().Destroy(&entity(), timeDestroy);
}

void Skill_Ghost::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    // The damage can still be read after the return, since this class clears it in OnActivate.
    world().pool().Return(&entity());
    HitEnemy(&other.entity(), damage);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillSkull(damage);
}

} // namespace game
