/*
 * Fires full rings of pooled slashes on a cooldown. Update only sets the animation trigger; the
 * animation calls Skill1 by name, which starts SpawnMultiSkill, and that routine releases one Wave
 * after another. The cooldown is refilled at the trigger, not when the waves end.
 */
#include "game/bosses/Boss_Wedingo.h"

#include "engine/core/Time.h"
#include "game/bosses/BossKit.h"
#include "game/bosses/Boss_Wedingo_Slash_Skill.h"
#include "game/enemies/Enemy.h"

namespace game {

namespace {
constexpr int kStep = 60;
constexpr int kHalfHealthStep = 30;
} // namespace

void Boss_Wedingo::Start() {
    if (!_enemy) _enemy = Get<Enemy>();
    if (!_animator) _animator = Get<engine::Animator>();
}

void Boss_Wedingo::Update() {
    cd_Skill -= engine::Time::DeltaTime();
    if (cd_Skill > 0) return;
    if (Enemy* boss = _enemy.Get(); boss && boss->isDead) return;
    if (auto* a = _animator.Get()) a->SetTrigger("Skill");
    cd_Skill = cd_Start_Skill;
}

void Boss_Wedingo::Skill1() {
    StartRoutine(SpawnMultiSkill());
}

bool Boss_Wedingo::CallOperation(std::string_view name) {
    if (name != "Skill1") return false;
    Skill1();
    return true;
}

engine::Routine Boss_Wedingo::SpawnMultiSkill() {
    bosses::PlayBossSound("boss_cast", 0.5f);
    for (int wave = 0; wave < countSkill; ++wave) {
        // The first wave leaves at once; 3 waves at 0.3 seconds therefore take 0.6 seconds.
        if (wave > 0) co_await engine::WaitSeconds{waveDelay};
        Enemy* boss = _enemy.Get();
        if (!boss || boss->isDead) co_return;
        Wave();
    }
}

// Uses the boss without a null check, so the caller must check it just before, with no wait
// between.
void Boss_Wedingo::Wave() {
    Enemy* boss = _enemy.Get();
    // A step of 60 gives 360 / 60 = 6 slashes, 30 gives 12.
    rangeCirle = bosses::AtHalfHealth(*boss) ? kHalfHealthStep : kStep;
    for (int angle = 0; angle < 360; angle += rangeCirle) {
        const engine::Quat turn = bosses::RingTurn(transform().Rotation(), static_cast<float>(angle));
        auto* slash = bosses::TakeFromPool<Boss_Wedingo_Slash_Skill>(world(), projectile.Get(),
                                                                     transform().Position(), turn);
        if (!slash) continue;
        world().pool().Return(&slash->entity(), slashLife);
        // Set after the slash leaves the pool, because its OnActivate resets damage to 0.
        slash->damage = boss->damage / 2;
    }
}

} // namespace game
