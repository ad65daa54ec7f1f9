#include "game/skills/Combo_ElectricBall.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

void Combo_ElectricBall::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    trail = GetComponent<engine::TrailRenderer>();
}

// A shot back from the pool must not draw a streak from where it last ended.
void Combo_ElectricBall::OnDisable() {
    if (auto* t = trail.Get()) t->Clear();
}

void Combo_ElectricBall::Update() { transform().Translate(transform().Right() * (kSpeed * engine::Time::DeltaTime())); }

void Combo_ElectricBall::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitWithFlash(gameObject(), other.gameObject(), Damage, effectHit.Get());
}

} // namespace game
