/*
 * Runs the shuriken's flight after the throw: the Attack routine times the phases and sets recall,
 * and from then on Update moves it by position instead of velocity. Each activation starts the
 * routine afresh.
 */
#include "game/skills/strike/SkilShuriken.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"

namespace game {

namespace {
constexpr float kReturnSpeed = 15; // by velocity, after the first second
constexpr float kHomingSpeed = 30; // straight onto the hero, once recalled
} // namespace

void SkilShuriken::OnActivate() {
    // Damage() adds to this field, so what an earlier throw left must be cleared first.
    damage = 0;
    recall = false;
    StartRoutine(Attack());
}

engine::Routine SkilShuriken::Attack() {
    co_await engine::WaitSeconds{1};
    // Aimed once at where the hero stands now and not steered afterwards: at 15 units per second,
    // the 1.5 s below cover about 22.5 units.
    if (engine::Entity* p = player.Get())
        if (auto* body = rb.Get())
            body->SetVelocity((p->transform.Position() - transform().Position()).xy().Normalized() *
                              kReturnSpeed);
    co_await engine::WaitSeconds{1.5f};
    recall = true;
    // From here on it homes; a leftover velocity would carry it past the hero.
    if (auto* body = rb.Get()) body->SetVelocity({});
}

void SkilShuriken::Update() {
    if (!recall) return;
    engine::Entity* p = player.Get();
    // With no hero left there is nowhere to arrive, so it goes back to the pool here.
    if (!p) {
        world().pool().Return(&entity());
        return;
    }
    const engine::Vec3 at = p->transform.Position();
    transform().SetPosition(
        engine::Vec3::MoveTowards(transform().Position(), at, kHomingSpeed * engine::Time::DeltaTime()));
    // MoveTowards stops at the hero instead of overshooting, so so small a distance can be
    // reached.
    if (engine::Vec3::Distance(transform().Position(), at) < 0.00001f) world().pool().Return(&entity());
}

void SkilShuriken::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillShuriken(damage);
}

} // namespace game
