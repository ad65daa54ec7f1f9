/*
 * Moves the boss close to a distant hero on a timer. Update counts down and starts the Teleport
 * routine, which freezes the boss, waits, jumps, waits again, frees it and only then refills the
 * timer. The boss's canattack flag doubles as the lock between the two.
 */
#include "game/bosses/Boss_Death.h"

#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "game/bosses/BossKit.h"
#include "game/enemies/Enemy.h"

namespace game {

void Boss_Death::Start() {
    if (!e) e = Get<Enemy>();
    if (!animator) animator = Get<engine::Animator>();
}

void Boss_Death::OnActivate() {
    timeTele = startTimeTele;
    if (Enemy* boss = e.Get()) {
        boss->canmove = true;
        boss->canattack = true;
    }
}

void Boss_Death::Update() {
    timeTele -= engine::Time::DeltaTime();
    Enemy* boss = e.Get();
    if (!boss || boss->isDead || timeTele > 0 || !skill_tele) return;
    // Teleport clears canattack while it runs, which keeps the expired timer from starting a
    // second one.
    if (boss->canattack && boss->distance > teleDistance) StartRoutine(Teleport());
}

// Calls come in pairs: false freezes the boss until a later true frees it.
void Boss_Death::setMoveAttack(bool ok) {
    if (Enemy* boss = e.Get()) {
        boss->canattack = ok;
        boss->canmove = ok;
    }
    if (auto* a = animator.Get()) a->SetTrigger(ok ? "Tele_Out" : "Tele_In");
}

engine::Routine Boss_Death::Teleport() {
    setMoveAttack(false);
    bosses::PlayBossSound("boss_teleport", 0.6f);
    co_await engine::WaitSeconds{vanishTime};
    engine::Random& random = world().random();
    const int a = random.Range(-1, 1);
    const int b = random.Range(-1, 1);
    // Looked up again because the boss may have gone during the wait.
    Enemy* boss = e.Get();
    if (boss && boss->target) {
        // Lands 9 units past the hero or 1 unit short on each axis.
        const engine::Vec3 hero = boss->target->transform.Position();
        const engine::Vec3 to{hero.x + 10.0f * std::abs(a) - 1, hero.y + 10.0f * std::abs(b) - 1, 0};
        transform().SetPosition(to);
        if (auto* body = Get<engine::Body>()) body->SetVelocity({0, 0});
    }
    co_await engine::WaitSeconds{appearTime};
    setMoveAttack(true);
    // Refilled at the end, so with the defaults two teleports start at least 1 + 0.3 + 6 = 7.3
    // seconds apart.
    timeTele = startTimeTele;
}

} // namespace game
