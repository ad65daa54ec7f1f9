/*
 * Update follows the hero's blindness to set the boss's speed, and runs two cooldowns, one for
 * blinding and one for the throw. The throw sends a pooled bullet in an arc to where the target
 * stands, then two chained routines wait and move the boss to the bullet. Both routines hold the
 * bullet by reference, so its loss cancels the teleport.
 */
#include "game/bosses/mini/Pumpking_Movement.h"

#include "engine/core/Time.h"
#include "engine/physics/Body.h"
#include "engine/tween/Tweens.h"
#include "game/bosses/BossKit.h"
#include "game/enemies/Bullet_enemy.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior_Effect.h"

namespace game {

namespace {
constexpr float kBlindSeconds = 10;
constexpr float kArcHeight = 10;
// Serves as both the arc's length and the wait in AfterArc, so the two end together.
constexpr float kArcSeconds = 0.5f;
// Counted from the end of the arc, which puts the teleport 1.5 s after the throw.
constexpr float kTeleportDelay = 1;
} // namespace

void Pumpking_Movement::Start() {
    if (!_enemy) _enemy = Get<Enemy>();
    if (!ani) ani = Get<engine::Animator>();
    if (const Enemy* e = _enemy.Get()) {
        // Both speeds are fixed here: a maxSpeed of 4 gives 6 while the hero is blind. Update
        // writes one of them back every frame, so a change made to maxSpeed elsewhere does not
        // last.
        nightmareSpeed = 1.5f * e->maxSpeed;
        baseSpeed = e->maxSpeed;
    }
}

void Pumpking_Movement::Update() {
    Enemy* e = _enemy.Get();
    if (!e || e->isDead) return;
    const float dt = engine::Time::DeltaTime();
    auto* sight = e->target ? e->target->Get<Warrior_Effect>() : nullptr;
    // Without a target that has Warrior_Effect, NightmareMode keeps its last value.
    if (sight) {
        NightmareMode = sight->isBlinded;
        if (auto* a = ani.Get()) a->SetBool("Nightmare", NightmareMode);
    }
    e->maxSpeed = NightmareMode ? nightmareSpeed : baseSpeed;
    if (nightmareCD <= 0) {
        // The mode was read above, so the higher speed follows on the next frame. The cooldown
        // restarts even if there was no one to blind.
        if (sight) sight->TakeEffectBlind(kBlindSeconds, true);
        nightmareCD = nightmare_StartCD;
    } else {
        nightmareCD -= dt;
    }
    if (skill1_CD <= 0) {
        if (auto* a = ani.Get()) a->SetTrigger("Skill1");
        skill1_CD = skill1_StartCD;
    } else {
        skill1_CD -= dt;
    }
    if (bosses::AtHalfHealth(*e)) e->startTimeAttack = 1;
}

void Pumpking_Movement::Pumking_Teleport() {
    Enemy* e = _enemy.Get();
    if (!e || !e->target) return;
    auto* bullet = bosses::TakeFromPool<Bullet_enemy>(world(), projectile.Get(), transform().Position(),
                                                      engine::Quat::Identity());
    if (!bullet) return;
    // Set on each throw, since a pooled bullet can still carry the damage of an earlier one.
    bullet->Damage(e->damage);
    world().pool().Return(&bullet->entity(), bullet->timeDestroy);
    engine::Tweens::Jump(&bullet->entity(), e->target->transform.Position(), kArcHeight, 1, kArcSeconds);
    StartRoutine(AfterArc(&bullet->entity()));
    bosses::PlayBossSound("boss_cast", 0.5f);
}

// Timed here, not by the arc's completion: a bullet that hits the hero goes back to the pool and
// its arc stops short, but the boss still follows it.
engine::Routine Pumpking_Movement::AfterArc(engine::Ref<engine::Entity> bullet) {
    co_await engine::WaitSeconds{kArcSeconds};
    StartRoutine(Pumking_Tele(bullet));
}

engine::Routine Pumpking_Movement::Pumking_Tele(engine::Ref<engine::Entity> bullet) {
    co_await engine::WaitSeconds{kTeleportDelay};
    const engine::Entity* shot = bullet.Get();
    if (!shot) co_return;
    // Read after the wait, so the boss goes to where the bullet is now.
    const engine::Vec3 at = shot->transform.Position();
    if (auto* a = ani.Get()) a->Play("Pumking_Teleport");
    transform().SetPosition({at.x, at.y, transform().Position().z});
    // Speed left from before the jump would carry the boss off the spot.
    if (Enemy* e = _enemy.Get())
        if (auto* body = e->rb.Get()) body->SetVelocity({});
    bosses::PlayBossSound("boss_pumpking_tele", 0.6f);
}

bool Pumpking_Movement::CallOperation(std::string_view name) {
    if (name != "Pumking_Teleport") return false;
    Pumking_Teleport();
    return true;
}

} // namespace game
