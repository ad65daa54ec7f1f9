/*
 * Burns an enemy on entry, then ignores further entries until a timer that the frame update runs
 * down reaches zero. The damage and the hero's own base damage are read at the moment of the hit.
 */
#include "game/skills/Skill_FireShield.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/meta/Stat_Skill_Manager.h"
#include "game/skills/AreaHit.h"

namespace game {

void Skill_FireShield::Start() {
    if (engine::GameObject* hero = world().Find("Character")) war = hero->GetComponent<Warrior>();
    if (!particle) particle = GetComponent<engine::ParticleEmitter>();
}

void Skill_FireShield::Update() {
    timeDamage -= engine::Time::DeltaTime();
}

void Skill_FireShield::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    // Zero or below means ready. If two enemies enter in the same frame, the first hit sets the
    // timer and the second is turned away.
    if (!enemy.CompareTag("Enemy") || timeDamage > 0) return;
    Damage(enemy);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillFireShield(damage);
}

// The cast already put baseDamage into `damage`; the hit adds it once more, as the shield always has.
void Skill_FireShield::Damage(engine::GameObject& enemy) {
    if (auto* e = enemy.GetComponent<Enemy>()) {
        const Warrior* w = war.Get();
        // With baseDamage 10 and a bonus of 5, damage holds 15 and the enemy takes 25.
        e->TakeDamge(damage + (w ? w->baseDamage : 0));
        area_hit::Flash(effectHit, enemy.transform.Position());
    }
    timeDamage = startimeDamge;
}

} // namespace game
