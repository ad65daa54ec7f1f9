/*
 * Moves a sword through circling, flight and landing, steered by flags its boss sets. Until
 * launch, Update orbits the boss with the collider off; once canattack is set, Fly detaches the
 * sword and carries it to a fixed point. Arrival is noticed once and books both the fade and the
 * destruction.
 */
#include "game/bosses/Skill_Boss_Vengeful.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/bosses/BossKit.h"
#include "game/hero/Warrior.h"

namespace game {

namespace {
constexpr float kArrived = 0.00001f;
} // namespace

void Skill_Boss_Vengeful::Start() {
    if (!col) col = Get<engine::Shape>();
    if (!trailRenderer) trailRenderer = Get<engine::TrailRenderer>();
    if (!animator) animator = Get<engine::Animator>();
    if (auto* t = trailRenderer.Get(); t && !canattack) t->emitting = false;
}

void Skill_Boss_Vengeful::Update() {
    if (canmove && circle) Circle(circle->transform.Position());
    if (canattack) Fly();
    if (rotation) Aim();
    // The landed flag keeps the fade and the destruction from being booked every frame.
    if (m_landed || !canattack) return;
    // So small a limit works because Fly puts the sword exactly on the target in its last step.
    if ((transform().Position() - target).Length() < kArrived) {
        m_landed = true;
        rotation = false;
        StartRoutine(DestroyObject());
        world().Destroy(&entity(), destroyAfter);
    }
}

void Skill_Boss_Vengeful::Circle(engine::Vec3 centre) {
    if (auto* c = col.Get()) c->SetEnabled(false);
    transform().SetLocalRotation(engine::Quat::Identity());
    transform().RotateAround(centre, {0, 0, 1}, orbitSpeed * engine::Time::DeltaTime());
}

void Skill_Boss_Vengeful::Fly() {
    if (auto* t = trailRenderer.Get()) t->emitting = true;
    // Detached so that the holder's movement no longer carries the sword along.
    if (transform().Parent()) transform().SetParent(nullptr, true);
    if (auto* c = col.Get()) c->SetEnabled(true);
    const engine::Vec3 at = transform().Position();
    const engine::Vec3 to = target - at;
    const float left = to.Length();
    const float step = speed * engine::Time::DeltaTime();
    // With a step of 0.5, a sword 2 units away covers a quarter of the way; one 0.3 away lands
    // exactly, without overshooting.
    transform().SetPosition(left <= step ? target : at + to * (step / left));
}

// Circling swords point away from the boss, a crown of blades; launched ones point where they go.
void Skill_Boss_Vengeful::Aim() {
    const engine::Vec3 at = transform().Position();
    engine::Vec3 dir = target - at;
    if (!canattack && circle) dir = at - circle->transform.Position();
    // No direction means no angle, so the last facing stays.
    if (dir.x == 0 && dir.y == 0) return;
    const float angle = std::atan2(dir.y, dir.x) * engine::kRad2Deg;
    transform().SetRotation(engine::Quat::Euler(0, 0, angle));
}

engine::Routine Skill_Boss_Vengeful::DestroyObject() {
    // With the defaults this leaves 3.3 - 2.5 = 0.8 seconds between the trigger and the
    // destruction.
    co_await engine::WaitSeconds{fadeAfter};
    if (auto* a = animator.Get()) a->SetTrigger("Destroy");
}

void Skill_Boss_Vengeful::OnSensorBegin(engine::Shape& other) {
    if (Warrior* hero = bosses::HeroOf(other)) hero->TakeDamage(damage);
}

} // namespace game
