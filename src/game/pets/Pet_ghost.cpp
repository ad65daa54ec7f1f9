/*
 * Runs two separate attacks from one frame update: single shots at a stored target, and rings of
 * shots thrown by a routine. A repeating search refreshes the target every 0.1 s, so Update checks
 * the range again before each aimed shot. Both attacks use the same template and tell their shots
 * apart through isSkill.
 */
#include "game/pets/Pet_ghost.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "game/pets/PetKit.h"
#include "game/skills/strike/Skill_Ghost.h"

namespace game {

namespace {
constexpr float kRingStepDeg = 360.0f / Pet_ghost::kRingShots;
} // namespace

void Pet_ghost::Start() {
    if (!animator) animator = Get<engine::Animator>();
    Every(&Pet_ghost::UpdateTarget, 0, kSearchEvery);
}

void Pet_ghost::UpdateTarget() {
    target = pets::NearestTarget(world(), "Enemy", transform().Position(), range, target.Get());
}

void Pet_ghost::Update() {
    const float dt = engine::Time::DeltaTime();
    // Counts down even while the skill is locked, so an unlock after the wait has run out throws
    // the rings on the next Update.
    timeSkill -= dt;
    if (timeSkill <= 0 && activeSkill) {
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Skill");
        StartRoutine(Rings());
        timeSkill = startTimeSkill;
    }
    engine::Entity* aim = target.Get();
    // Without a target the shot timer stands still, because its countdown comes after this return.
    if (!aim) return;
    if (timeBtwShots <= 0 && pets::Within(transform().Position(), *aim, range)) {
        Shoot(*aim);
        timeBtwShots = startTimeBtwShots;
    }
    timeBtwShots -= dt;
}

void Pet_ghost::Shoot(engine::Entity& at) {
    engine::Entity* shot =
        pets::TakeAimedShot(world(), projectile.Get(), transform().Position(), at.transform.Position());
    if (auto* ghost = shot ? shot->Get<Skill_Ghost>() : nullptr) {
        ghost->damage += damage;
        ghost->isSkill = false;
    }
}

engine::Routine Pet_ghost::Rings() {
    for (int32_t ring = 0; ring < countSkill; ++ring) {
        if (engine::Entity* tpl = projectile.Get()) {
            for (int i = 0; i < kRingShots; ++i) {
                // The step is 360 / 36 = 10 degrees: i = 9 turns 90 from the pet's own rotation,
                // and i = 35 stops at 350, so no shot doubles the first.
                const engine::Quat turn =
                    transform().Rotation() * engine::Quat::Euler(0, 0, kRingStepDeg * static_cast<float>(i));
                engine::Entity* shot = world().pool().Take(tpl, transform().Position(), turn);
                if (auto* ghost = shot ? shot->Get<Skill_Ghost>() : nullptr) {
                    ghost->damage += damage;
                    ghost->isSkill = true;
                }
                // A shot back from an aimed life must not keep that life's velocity.
                if (auto* body = shot ? shot->Get<engine::Body>() : nullptr) body->SetVelocity({});
            }
        }
        co_await engine::WaitSeconds{kRingGap};
    }
}

} // namespace game
