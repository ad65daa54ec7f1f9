/*
 * Passes the boss's damage to a hero touching this sensor and refills the boss's attack timer, so
 * its next attack waits a full interval.
 */
#include "game/bosses/Skil_Boss.h"

#include "game/bosses/BossKit.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"

namespace game {

void Skil_Boss::Start() {
    if (!e) e = entity().FindInParents<Enemy>();
}

void Skil_Boss::OnSensorBegin(engine::Shape& other) {
    war = bosses::HeroOf(other);
    Warrior* hero = war.Get();
    Enemy* boss = e.Get();
    if (!hero || !boss) return;
    hero->TakeDamage(boss->damage);
    boss->timeAttack = boss->startTimeAttack;
}

} // namespace game
