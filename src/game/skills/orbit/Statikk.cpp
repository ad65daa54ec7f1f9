#include "game/skills/orbit/Statikk.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

namespace {
bool Marked(engine::Entity* enemy) {
    const auto* fx = enemy ? enemy->Get<Enemy_Effect>() : nullptr;
    return fx && fx->isStatikk;
}
} // namespace

void Statikk::Start() {
    rb = Get<engine::Body>();
    _collider = Get<engine::Shape>();
    trailRenderer = Get<engine::TrailRenderer>();
}

void Statikk::OnActivate() {
    target = nullptr;
    damage = 0;
    canDamage = false;
    countTarget = 0;
    countTargetMax = 0;
    // An earlier life may have gone back to the pool between switching off and coming back.
    ActiveCollider();
}

void Statikk::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    canDamage = true;
    if (auto* t = trailRenderer.Get()) t->emitting = true;
    auto* fx = enemy.Get<Enemy_Effect>();
    if (combo && fx) fx->TakeEffectStun(1, 0);
    HitWithFlash(entity(), enemy, damage, effectHit.Get());
    if (fx) fx->TakeEffectStatikk();
    ++countTarget;
    target = nullptr;
    UpdateTarget();
}

void Statikk::UpdateTarget() {
    const engine::Vec3 from = transform().Position();
    engine::Entity* best = nullptr;
    float nearest = range;
    world().Tags().ForEach("Enemy", [&](engine::Entity* go) {
        if (Marked(go)) return;
        const float d = engine::Vec3::Distance(from, go->transform.Position());
        if (d <= nearest && (!best || d < nearest)) {
            best = go;
            nearest = d;
        }
    });
    target = best;
}

void Statikk::SwitchColliderOff() {
    auto* c = _collider.Get();
    if (!c || !c->Enabled()) return;
    c->SetEnabled(false);
    m_colliderOffAt = world().time().time;
}

void Statikk::ActiveCollider() {
    if (auto* c = _collider.Get()) c->SetEnabled(true);
}

void Statikk::Update() {
    if (countTarget >= countTargetMax) {
        world().pool().Return(&entity());
        return;
    }
    engine::Entity* t = target.Get();
    if (t && engine::Vec3::Distance(transform().Position(), t->transform.Position()) < 0.00001f)
        SwitchColliderOff();
    // The hop's tween below is replaced every frame and so never completes while the bolt has a
    // target: the collider comes back one hop after it went off, so the next begin can strike.
    if (auto* c = _collider.Get(); c && !c->Enabled() && world().time().time - m_colliderOffAt >= kHop)
        ActiveCollider();
    if (!t && canDamage) UpdateTarget();
    t = target.Get();
    if (!t) return;
    if (Marked(t)) {
        UpdateTarget();
        t = target.Get();
        if (!t) return;
    }
    const engine::Vec3 at = t->transform.Position();
    const engine::Vec2 dir = (at - transform().Position()).xy();
    FaceAlong(transform(), dir);
    // Only the newest hop steers: the earlier ones aimed at where the enemy was.
    engine::Tweens::Kill(&entity());
    engine::Tweens::Move(&entity(), at, kHop).OnComplete([self = engine::Ref<Statikk>(this)] {
        if (Statikk* bolt = self.Get()) bolt->ActiveCollider();
    });
}

} // namespace game
