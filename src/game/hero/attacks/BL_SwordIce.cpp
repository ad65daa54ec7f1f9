/*
 * Clears a sword's values on activation, schedules its end in Start, and on each enemy touched
 * applies damage, slow and push.
 */
#include "game/hero/attacks/BL_SwordIce.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/attacks/HitEnemy.h"

namespace game {

void BL_SwordIce::OnCreate() {
    rb = Get<engine::Body>();
}

void BL_SwordIce::OnActivate() {
    damage = 0;
    timeDestroy = 0;
    timeSlow = 0;
}

void BL_SwordIce::Start() {
    // Read here rather than in OnActivate because the thrower sets it after the take:
    // Warrior::Arbelist_Attack with a 0.5 s interval gives 0.2 / 0.5 = 0.4 s.
    world().Destroy(&entity(), timeDestroy);
}

void BL_SwordIce::Update() {
    if (isCombo) transform().Translate(transform().Right() * (50 * engine::Time::DeltaTime()));
}

void BL_SwordIce::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    HitEnemy(&enemy, damage);
    if (auto* effect = enemy.Get<Enemy_Effect>()) effect->TakeEffectSlow(0, timeSlow, true);
    if (auto* body = enemy.Get<engine::Body>())
        if (auto* own = rb.Get()) body->AddForce(own->Velocity() * force);
    world().pool().Return(&entity(), timeDestroy);
}

} // namespace game
