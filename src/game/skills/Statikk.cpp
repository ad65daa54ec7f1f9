/*
 * Drives a pooled bolt from enemy to enemy. Update steers it to its target with short tweens, and
 * a contact deals the damage, marks the enemy and picks the next one. The marks live on the
 * enemies, so several bolts share them and avoid each other's victims.
 */
#include "game/skills/Statikk.h"

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

namespace {
// An enemy without an Enemy_Effect cannot carry the mark and counts as unmarked.
bool Marked(engine::GameObject* enemy) {
    const auto* fx = enemy ? enemy->GetComponent<Enemy_Effect>() : nullptr;
    return fx && fx->isStatikk;
}
} // namespace

void Statikk::Start() {
    rb = GetComponent<engine::Rigidbody2D>();
    _collider = GetComponent<engine::Collider2D>();
    trailRenderer = GetComponent<engine::TrailRenderer>();
}

// With both counts at 0, Update would return the bolt at once, so the cast must write
// `countTargetMax` after the take and before the next Update.
void Statikk::OnEnable() {
    target = nullptr;
    damage = 0;
    canDamage = false;
    countTarget = 0;
    countTargetMax = 0;
}

void Statikk::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    if (!enemy.CompareTag("Enemy")) return;
    canDamage = true;
    if (auto* t = trailRenderer.Get()) t->emitting = true;
    auto* fx = enemy.GetComponent<Enemy_Effect>();
    if (combo && fx) fx->TakeEffectStun(1, 0);
    HitWithFlash(gameObject(), enemy, damage, effectHit.Get());
    // The mark must come before the search below, or the enemy just struck, being the nearest,
    // could be chosen again.
    if (fx) fx->TakeEffectStatikk();
    ++countTarget;
    target = nullptr;
    UpdateTarget();
}

void Statikk::UpdateTarget() {
    const engine::Vec3 from = transform().Position();
    engine::GameObject* best = nullptr;
    float nearest = range;
    world().Tags().ForEach("Enemy", [&](engine::GameObject* go) {
        if (Marked(go)) return;
        const float d = engine::Vec3::Distance(from, go->transform.Position());
        // An enemy exactly at the range of 20 still qualifies as the first find; after that only a
        // strictly nearer one replaces it, so a tie keeps the earlier.
        if (d <= nearest && (!best || d < nearest)) {
            best = go;
            nearest = d;
        }
    });
    target = best;
}

void Statikk::ActiveCollider() {
    if (auto* c = _collider.Get()) c->SetEnabled(true);
}

void Statikk::Update() {
    if (countTarget >= countTargetMax) {
        world().pool().Return(&gameObject());
        return;
    }
    engine::GameObject* t = target.Get();
    if (t && engine::Vec3::Distance(transform().Position(), t->transform.Position()) < 0.00001f)
        if (auto* c = _collider.Get()) c->SetEnabled(false);
    // Before its first strike the bolt does not search for itself: it needs a target from the
    // cast.
    if (!t && canDamage) UpdateTarget();
    t = target.Get();
    if (!t) return;
    // Another bolt may have marked this enemy during the flight, so a new one is picked.
    if (Marked(t)) {
        UpdateTarget();
        t = target.Get();
        if (!t) return;
    }
    const engine::Vec3 at = t->transform.Position();
    const engine::Vec2 dir = (at - transform().Position()).xy();
    FaceAlong(transform(), dir);
    // Only the newest hop steers: the earlier ones aimed at where the enemy was.
    engine::Tweens::Kill(&gameObject());
    // The callback holds a Ref and looks the bolt up again, since the bolt may be gone when the
    // hop ends.
    engine::Tweens::Move(&gameObject(), at, kHop).OnComplete([self = engine::Ref<Statikk>(this)] {
        if (Statikk* bolt = self.Get()) bolt->ActiveCollider();
    });
}

} // namespace game
