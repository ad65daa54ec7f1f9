#include "game/skills/orbit/Combo_ElectricBall.h"

#include "engine/core/Time.h"
#include "engine/physics/Shape.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

void Combo_ElectricBall::OnCreate() {
    rb = Get<engine::Body>();
    trail = Get<engine::TrailRenderer>();
}

// A shot back from the pool must not draw a streak from where it last ended.
void Combo_ElectricBall::OnDeactivate() {
    if (auto* t = trail.Get()) t->Clear();
}

void Combo_ElectricBall::Update() {
    transform().Translate(transform().Right() * (kSpeed * engine::Time::DeltaTime()));
}

void Combo_ElectricBall::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitWithFlash(entity(), other.entity(), Damage, effectHit.Get());
}

} // namespace game
