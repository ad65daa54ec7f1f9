/*
 * Carries one strike from contact to end. Update asks for the end every frame and homes if a
 * target is set. A contact with an object tagged "Enemy" runs in a fixed order: damage, results
 * counter, flash, AfterHit. The family's members vary that path only through the virtual methods,
 * so the contact code stays common to them.
 */
#include "game/skills/strike/SkillStrike.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"

namespace game {

void SkillStrike::OnActivate() {
    if (ResetsDamage()) damage = 0;
}

void SkillStrike::Start() {
    _animator = Get<engine::Animator>();
}

void SkillStrike::Update() {
    AskForEnd();
    Home();
}

void SkillStrike::AskForEnd() {
    world().Destroy(&entity(), timeDestroy);
}

void SkillStrike::AfterHit() {
    world().pool().Return(&entity(), timeDestroy);
}

void SkillStrike::Home() {
    engine::Entity* t = target.Get();
    if (!t) return;
    dir2 = (t->transform.Position() - transform().Position()).xy();
    const engine::Vec2 step = dir2.Normalized() * (speed * engine::Time::DeltaTime());
    transform().Translate({step.x, step.y, 0});
    // The angle is in degrees from the positive x axis: a target straight above gives dir2 (0, 5)
    // and a rotation of 90.
    if (!BulletNotRotation) transform().SetEulerAngles({0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg});
}

void SkillStrike::Damage(engine::Entity* enemy) {
    HitEnemy(enemy, damage);
}

void SkillStrike::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    Damage(&enemy);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) Count(*stats, damage);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
    AfterHit();
}

} // namespace game
