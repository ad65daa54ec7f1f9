/*
 * Moves the ball round the hero each frame and runs two countdowns, one spacing its hits and the
 * other its combo shots. Both sensor callbacks feed Touch, so an enemy that stays in contact is
 * struck again once the pause ends.
 */
#include "game/skills/orbit/ElectricBall.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/SkillObjectKit.h"
#include "game/skills/orbit/Combo_ElectricBall.h"

namespace game {

void ElectricBall::Start() {
    target = world().FindByTag("Player");
}

void ElectricBall::Update() {
    const float dt = engine::Time::DeltaTime();
    timeDame -= dt;
    // Frozen while combo is off, so a timeCombo above zero then never reaches Shoot.
    if (combo) timeCombo -= dt;
    if (timeCombo <= 0) Shoot();
    transform().SetLocalRotation(engine::Quat::Identity());
    if (engine::Entity* around = target.Get())
        transform().RotateAround(around->transform.Position(), {0, 0, 1}, speed * dt);
}

void ElectricBall::Shoot() {
    timeCombo = startTimeCombo;
    engine::Entity* tpl = bulletCombo.Get();
    if (!tpl) return;
    engine::Entity* go = world().pool().Take(tpl, transform().Position(), engine::Quat::Identity());
    auto* shot = go->Get<Combo_ElectricBall>();
    // Written after the take, because the shot's OnActivate sets Damage to zero.
    if (shot) shot->Damage = damage;
    world().pool().Return(go, shot ? shot->timedestroy : 0);
    // With angle 72, ball 2 shoots at 72 * 2 + 1 = 145 degrees, wherever it is on its orbit.
    go->transform.SetEulerAngles({0, 0, angle * static_cast<float>(id) + 1});
}

// One enemy per pause: of two touching at once only the first is hit now.
void ElectricBall::Touch(engine::Shape& other) {
    if (timeDame > 0 || !other.entity().HasTag("Enemy")) return;
    HitWithFlash(entity(), other.entity(), damage, effectHit.Get());
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillElectricBall(damage);
    timeDame = startTimeDame;
}

} // namespace game
