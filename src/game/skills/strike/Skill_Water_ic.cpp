#include "game/skills/strike/Skill_Water_ic.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Enemy.h"
#include "game/enemies/Enemy_Effect.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"

namespace game {

namespace {
constexpr float kFall = 0.5f;        // s from the sky to the landing point
constexpr float kHarmless = 0.2f;    // s before the collider wakes
constexpr float kBurst = 0.3f;       // s of the landing burst
constexpr float kFallingLife = 0.8f; // s a star may take at most
constexpr float kSlowBy = 1, kSlowFor = 3;
} // namespace

void Skill_Water_ic::OnCreate() {
    circle = Get<engine::CircleShape>();
    _animator = Get<engine::Animator>();
}

// A pooled star runs its fall in every life, not only the first: a reused one would otherwise hang
// in the sky where it was taken.
void Skill_Water_ic::OnActivate() {
    m_launched = false;
    if (auto* c = circle.Get()) c->SetEnabled(false);
}

void Skill_Water_ic::Launch() {
    m_launched = true;
    StartRoutine(ActiveCollider());
    engine::Tweens::Move(&entity(), {target.x, target.y, 0}, kFall);
}

engine::Routine Skill_Water_ic::ActiveCollider() {
    co_await engine::WaitSeconds{kHarmless};
    if (auto* c = circle.Get()) c->SetEnabled(true);
}

void Skill_Water_ic::Update() {
    if (!m_launched) Launch();
    if (engine::Vec3::Distance(transform().Position(), target) < 0.00001f) {
        if (auto* a = _animator.Get(); a && a->Controller()) a->SetTrigger("Destroy");
        world().Destroy(&entity(), kBurst);
    } else {
        world().Destroy(&entity(), kFallingLife);
    }
}

void Skill_Water_ic::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    HitEnemy(&enemy, damage);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
    if (isSlow)
        if (auto* effect = enemy.Get<Enemy_Effect>(); effect && !effect->isSlow)
            if (auto* e = enemy.Get<Enemy>()) effect->TakeEffectSlow(e->speed - kSlowBy, kSlowFor, true);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillStarRain(damage);
    world().pool().Return(&entity(), timeDestroy);
}

} // namespace game
