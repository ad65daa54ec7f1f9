#include "game/skills/strike/SkillArrowLight.h"

#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"

namespace game {

void SkillArrowLight::Update() {
    transform().Translate(transform().Right() * (speed * engine::Time::DeltaTime()));
}

// The counter gets the weakened value, as the results table always has.
void SkillArrowLight::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
    damage = damage * 0.8f;
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillLightArrow(damage);
}

} // namespace game
