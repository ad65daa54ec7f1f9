/*
 * Drives one sword through phases that the volley switches from outside with canmove and
 * canattack. While it orbits, its collider is off; while it charges, it visits the points in
 * currentPoint in order, with targetIndex counting the arrivals. The timer set in Start relists
 * the enemies and redraws the points, even in mid-charge.
 */
#include "game/skills/orbit/SkillCircle.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

void SkillCircle::Start() {
    col = Get<engine::CapsuleShape>();
    trailRenderer = Get<engine::TrailRenderer>();
    animator = Get<engine::Animator>();
    updatetarget();
    Every(&SkillCircle::updatetarget, 1, 1);
}

void SkillCircle::updatetarget() {
    enemies.clear();
    world().Tags().ForEach("Enemy", [this](engine::Entity* go) { enemies.emplace_back(go); });
    const int count = static_cast<int>(enemies.size());
    if (count == 0) return;
    // The points are positions copied at the draw, not enemies followed. Each draw is independent,
    // so two points may come from the same enemy.
    for (engine::Vec3& point : currentPoint) {
        engine::Entity* go = enemies[static_cast<size_t>(world().random().Range(0, count))].Get();
        if (go) point = go->transform.Position();
    }
}

void SkillCircle::Update() {
    if (canmove && circle)
        Orbit();
    else if (canattack && enemies.size() > kPoints)
        Charge();
    if (targetIndex >= kPoints) world().Destroy(&entity());
}

void SkillCircle::Orbit() {
    if (auto* c = col.Get()) c->SetEnabled(false);
    transform().SetLocalRotation(engine::Quat::Identity());
    transform().RotateAround(circle->transform.Position(), {0, 0, 1},
                             kOrbitSpeed * engine::Time::DeltaTime());
}

void SkillCircle::Charge() {
    if (targetIndex >= kPoints) return;
    if (auto* t = trailRenderer.Get()) t->emitting = true;
    // Leaves the holder before moving, so that the holder's own movement no longer carries the
    // sword along.
    if (transform().Parent()) transform().SetParent(nullptr, true);
    if (auto* c = col.Get()) c->SetEnabled(true);
    const engine::Vec3 to = currentPoint[static_cast<size_t>(targetIndex)];
    const engine::Vec3 from = transform().Position();
    const engine::Vec2 dir = (to - from).xy();
    FaceAlong(transform(), dir);
    // The step is capped at the point: at speed 12 a 0.02 s frame covers 0.24 units, but a
    // remaining gap of 0.1 ends on the point itself. The tiny arrival threshold below depends on
    // this.
    transform().SetPosition(engine::Vec3::MoveTowards(from, to, speed * engine::Time::DeltaTime()));
    if (engine::Vec3::Distance(transform().Position(), to) < 0.00001f) ++targetIndex;
}

void SkillCircle::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitWithFlash(entity(), other.entity(), damage, effectHit.Get());
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillGhostSword(damage);
}

} // namespace game
