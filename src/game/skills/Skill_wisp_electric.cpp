/*
 * Finds the hero's skill table once at the start and reads the damage from it at each contact. A
 * contact hurts the enemy first, then adds to the statistics, then shows the flash.
 */
#include "game/skills/Skill_wisp_electric.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"
#include "game/meta/Stat_Skill_Manager.h"
#include "game/skills/AreaHit.h"
#include "game/skills/SkillManager.h"

namespace game {

void Skill_wisp_electric::Start() {
    if (engine::GameObject* hero = world().Find("Character")) sk = hero->GetComponent<SkillManager>();
}

void Skill_wisp_electric::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    auto* e = enemy.CompareTag("Enemy") ? enemy.GetComponent<Enemy>() : nullptr;
    const SkillManager* table = sk.Get();
    // Without a hero carrying the table there is no damage to read, so the contact has no effect.
    if (!e || !table) return;
    e->TakeDamge(table->damage_Wisp);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillWisp(table->damage_Wisp);
    area_hit::Flash(effectHit, enemy.transform.Position());
}

} // namespace game
