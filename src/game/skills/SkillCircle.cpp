/*
 * Drives one sword through phases chosen by flags set from outside: canmove circles it with its
 * collider off, canattack flies it from point to point with the collider on. Start and a
 * one-second repeat refill enemies and redraw currentPoint, so the point ahead can change in
 * mid-flight. Update destroys the sword once targetIndex reaches kPoints.
 */
#include "game/skills/SkillCircle.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/meta/Stat_Skill_Manager.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

void SkillCircle::Start() {
    col = GetComponent<engine::CapsuleCollider2D>();
    trailRenderer = GetComponent<engine::TrailRenderer>();
    animator = GetComponent<engine::Animator>();
    updatetarget();
    InvokeRepeating(&SkillCircle::updatetarget, 1, 1);
}

void SkillCircle::updatetarget() {
    enemies.clear();
    world().Tags().ForEach("Enemy", [this](engine::GameObject* go) { enemies.emplace_back(go); });
    const int count = static_cast<int>(enemies.size());
    // With no enemy found the old points stay as they were.
    if (count == 0) return;
    for (engine::Vec3& point : currentPoint) {
        // Each draw is independent, so one enemy can fill several of the points.
        engine::GameObject* go = enemies[static_cast<size_t>(world().random().Range(0, count))].Get();
        if (go) point = go->transform.Position();
    }
}

void SkillCircle::Update() {
    if (canmove && circle) Orbit();
    else if (canattack && enemies.size() > kPoints) Charge();
    if (targetIndex >= kPoints) world().Destroy(&gameObject());
}

void SkillCircle::Orbit() {
    if (auto* c = col.Get()) c->SetEnabled(false);
    // RotateAround turns the sword as well as moving it; the reset keeps that turn from adding up
    // over the frames.
    transform().SetLocalRotation(engine::Quat::Identity());
    transform().RotateAround(circle->transform.Position(), {0, 0, 1}, kOrbitSpeed * engine::Time::DeltaTime());
}

void SkillCircle::Charge() {
    if (targetIndex >= kPoints) return;
    if (auto* t = trailRenderer.Get()) t->emitting = true;
    if (transform().Parent()) transform().SetParent(nullptr, true);
    if (auto* c = col.Get()) c->SetEnabled(true);
    const engine::Vec3 to = currentPoint[static_cast<size_t>(targetIndex)];
    const engine::Vec3 from = transform().Position();
    const engine::Vec2 dir = (to - from).xy();
    FaceAlong(transform(), dir);
    transform().SetPosition(engine::Vec3::MoveTowards(from, to, speed * engine::Time::DeltaTime()));
    // MoveTowards stops on the target instead of passing it, so even this tiny distance is met: a
    // 0.24 step towards a point 0.1 away ends exactly there.
    if (engine::Vec3::Distance(transform().Position(), to) < 0.00001f) ++targetIndex;
}

void SkillCircle::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitWithFlash(gameObject(), other.gameObject(), damage, effectHit.Get());
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillGhostSword(damage);
}

} // namespace game
