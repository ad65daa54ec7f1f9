/*
 * Picks a target in a one-second search and fires at it from Update whenever the cooldown has run
 * out and the target is in reach. The cooldown stands still while canAttack is false or no target
 * is set.
 */
#include "game/pets/Pet_AttackRange.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/pets/Bullet_Pet.h"
#include "game/pets/PetKit.h"

namespace game {

void Pet_AttackRange::Start() {
    if (!_animator) _animator = Get<engine::Animator>();
    Every(&Pet_AttackRange::UpdateTarget, 0, kSearchEvery);
}

void Pet_AttackRange::UpdateTarget() {
    target = pets::NearestTarget(world(), "Enemy", transform().Position(), rangeAttack, target.Get());
}

void Pet_AttackRange::Update() {
    engine::Entity* aim = target.Get();
    if (!canAttack || !aim) return;
    if (timeBtwShots <= 0 && pets::Within(transform().Position(), *aim, rangeAttack)) {
        engine::Entity* shot =
            pets::TakeAimedShot(world(), projectile.Get(), transform().Position(), aim->transform.Position());
        // Must follow the take, since Bullet_Pet clears its damage on activation.
        if (auto* bullet = shot ? shot->Get<Bullet_Pet>() : nullptr) bullet->damage = baseDamage;
        timeBtwShots = startTimeBtwShots;
    }
    timeBtwShots -= engine::Time::DeltaTime();
}

} // namespace game
