/*
 * Summons pooled servants at the boss's position on a cooldown. Update starts the routine and
 * refills the timer at once, so the summoning time counts towards the next interval.
 */
#include "game/bosses/Skill_Red_Death.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bosses/BossKit.h"
#include "game/enemies/Enemy.h"

namespace game {

void Skill_Red_Death::Start() {
    if (!_enemy) _enemy = Get<Enemy>();
}

void Skill_Red_Death::Update() {
    timeSkill -= engine::Time::DeltaTime();
    if (timeSkill > 0) return;
    if (Enemy* boss = _enemy.Get(); boss && boss->isDead) return;
    StartRoutine(SpawnEnemy());
    timeSkill = startTimeSkill;
}

engine::Routine Skill_Red_Death::SpawnEnemy() {
    Enemy* boss = _enemy.Get();
    // Strictly below half: of 100 health, 49 summons two and 50 one. Without a boss it is one.
    countEnemy = boss && boss->curHealth < boss->maxHealth / 2 ? 2 : 1;
    bosses::PlayBossSound("boss_summon", 0.5f);
    for (int32_t i = 0; i < countEnemy; ++i) {
        if (engine::Entity* tpl = enemy.Get())
            world().pool().Take(tpl, transform().Position(), engine::Quat::Identity());
        co_await engine::WaitSeconds{summonDelay};
    }
}

} // namespace game
