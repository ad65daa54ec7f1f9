/*
 * Heals a boss through its animation: Update raises the "Regen" bool, the animation calls back by
 * name through CallOperation, and Regen adds the health, lowers the bool and refills the timer.
 */
#include "game/bosses/Boss_GoblinKing.h"

#include "engine/core/Time.h"
#include "game/bosses/BossKit.h"
#include "game/enemies/Enemy.h"

namespace game {

void Boss_GoblinKing::Start() {
    if (!e) e = Get<Enemy>();
    if (!animator) animator = Get<engine::Animator>();
}

void Boss_GoblinKing::Update() {
    time_regen -= engine::Time::DeltaTime();
    Enemy* boss = e.Get();
    if (!boss || boss->isDead || time_regen > 0) return;
    // With 400 maximum health this needs less than 100. The timer stays expired until Regen runs,
    // so the bool is simply set again each frame.
    if (boss->curHealth < boss->maxHealth / 4)
        if (auto* a = animator.Get()) a->SetBool("Regen", true);
}

void Boss_GoblinKing::Regen() {
    Enemy* boss = e.Get();
    if (!boss || boss->isDead) return;
    boss->curHealth += boss->maxHealth / 4;
    if (auto* a = animator.Get()) a->SetBool("Regen", false);
    time_regen = starttime_regen;
    bosses::PlayBossSound("boss_heal", 0.6f);
}

bool Boss_GoblinKing::CallOperation(std::string_view name) {
    if (name != "Regen") return false;
    Regen();
    return true;
}

} // namespace game
