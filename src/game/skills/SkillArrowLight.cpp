#include "game/skills/SkillArrowLight.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/meta/Stat_Skill_Manager.h"

namespace game {

void SkillArrowLight::Update() { transform().Translate(transform().Right() * (speed * engine::Time::DeltaTime())); }

// The counter gets the weakened value, as the results table always has.
void SkillArrowLight::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitEnemy(&other.gameObject(), damage);
    damage = damage * 0.8f;
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillLightArrow(damage);
}

} // namespace game
