/*
 * Shocks tagged enemies that enter the electricity's sensor. Start looks the hero's SkillManager
 * up once, and the contact handler reads damage_Wisp from it at every hit instead of keeping a
 * copy.
 */
#include "game/skills/area/Skill_wisp_electric.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/SkillManager.h"
#include "game/skills/area/AreaHit.h"

namespace game {

void Skill_wisp_electric::Start() {
    if (engine::Entity* hero = world().Find("Character")) sk = hero->Get<SkillManager>();
}

void Skill_wisp_electric::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    auto* e = enemy.HasTag("Enemy") ? enemy.Get<Enemy>() : nullptr;
    const SkillManager* table = sk.Get();
    // Without an Enemy component or a table, the contact passes with no damage, stat or flash.
    if (!e || !table) return;
    e->TakeDamge(table->damage_Wisp);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillWisp(table->damage_Wisp);
    area_hit::Flash(effectHit, enemy.transform.Position());
}

} // namespace game
