/*
 * Burns enemies as they enter the shield's sensor, with a rest between hits. Update counts the
 * rest down, the contact handler refuses hits while it is positive, and Damage starts it again.
 */
#include "game/skills/area/Skill_FireShield.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/area/AreaHit.h"

namespace game {

void Skill_FireShield::Start() {
    if (engine::Entity* hero = world().Find("Character")) war = hero->Get<Warrior>();
    if (!particle) particle = Get<engine::ParticleEmitter>();
}

void Skill_FireShield::Update() {
    timeDamage -= engine::Time::DeltaTime();
}

void Skill_FireShield::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    // An enemy that enters during the rest is skipped, not queued.
    if (!enemy.HasTag("Enemy") || timeDamage > 0) return;
    Damage(enemy);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillFireShield(damage);
}

// The cast already put baseDamage into `damage`; the hit adds it once more, as the shield always has.
void Skill_FireShield::Damage(engine::Entity& enemy) {
    if (auto* e = enemy.Get<Enemy>()) {
        const Warrior* w = war.Get();
        // With baseDamage 10 and a bonus of 5, damage is 15 and the enemy takes 25.
        e->TakeDamge(damage + (w ? w->baseDamage : 0));
        area_hit::Flash(effectHit, enemy.transform.Position());
    }
    // The rest starts even if the tagged entity had no Enemy component.
    timeDamage = startimeDamge;
}

} // namespace game
