/*
 * Slows to zero, damages and pushes enemies the sword touches. OnEnable clears damage, lifetime
 * and freeze time, so the thrower must write them after activation and before Start reads the
 * lifetime.
 */
#include "game/skills/BL_SwordIce.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/enemies/Enemy_Effect.h"

namespace game {

void BL_SwordIce::Awake() { rb = GetComponent<engine::Rigidbody2D>(); }

void BL_SwordIce::OnEnable() {
    damage = 0;
    timeDestroy = 0;
    timeSlow = 0;
}

void BL_SwordIce::Start() { world().Destroy(&gameObject(), timeDestroy); }

void BL_SwordIce::Update() {
    // Scaled by frame time to 50 units per second: a 0.02 s frame moves it 1 unit.
    if (isCombo) transform().Translate(transform().Right() * (50 * engine::Time::DeltaTime()));
}

void BL_SwordIce::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    if (!enemy.CompareTag("Enemy")) return;
    HitEnemy(&enemy, damage);
    // A target speed of 0 is what makes this slow a freeze.
    if (auto* effect = enemy.GetComponent<Enemy_Effect>()) effect->TakeEffectSlow(0, timeSlow, true);
    // A velocity of (10, 0) with force 20 pushes with (200, 0).
    if (auto* body = enemy.GetComponent<engine::Rigidbody2D>())
        if (auto* own = rb.Get()) body->AddForce(own->Velocity() * force);
    world().pool().Return(&gameObject(), timeDestroy);
}

} // namespace game
