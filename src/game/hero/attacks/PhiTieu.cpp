/*
 * Slides a pooled blade between two points by the eased share of its flight time and hurts what
 * its sensor meets if tagged Enemy.
 */
#include "game/hero/attacks/PhiTieu.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/meta/PlaysoundOnStart.h"

namespace game {

void PhiTieu::OnActivate() {
    if (auto* sound = _playsoundOnStart.Get()) sound->PlaySound(0.4f);
    // Each use starts from zero, so damage has to be added through Damage(float) after activation;
    // anything added earlier is lost.
    damage = 0;
}

void PhiTieu::Seek(engine::Transform* t) {
    if (!t) return;
    target = &t->entity();
    targetTemp = t->Position();
    startPos = transform().Position();
}

void PhiTieu::Update() {
    time += engine::Time::DeltaTime();
    const float factor = AnimationCurve ? AnimationCurve(time / Duration) : time / Duration;
    transform().SetPosition(engine::Vec3::Slerp(startPos, targetPos, factor));
    world().pool().Return(&entity(), timeDestroy);
}

void PhiTieu::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
}

void PhiTieu::Damage(engine::Transform* enemy) {
    HitEnemy(enemy, damage);
}

} // namespace game
