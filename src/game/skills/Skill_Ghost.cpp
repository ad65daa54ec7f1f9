/*
 * Moves a shot along its own axis when isSkill is set, and on touching an enemy returns it to the
 * pool, deals its damage and tallies it.
 */
#include "game/skills/Skill_Ghost.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/meta/Stat_Skill_Manager.h"

namespace game {

void Skill_Ghost::Update() {
    if (isSkill) transform().Translate(transform().Right() * (speed * engine::Time::DeltaTime()));
    world().Destroy(&gameObject(), timeDestroy);
}

void Skill_Ghost::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    // The damage is still there after this return, because it is cleared on the next enable and
    // not on disable.
    world().pool().Return(&gameObject());
    HitEnemy(&other.gameObject(), damage);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillSkull(damage);
}

} // namespace game
