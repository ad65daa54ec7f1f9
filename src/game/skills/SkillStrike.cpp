/*
 * Runs a contact strike: every frame it asks for its end and then homes if it has a target, and an
 * enemy entering its trigger is damaged, counted and marked with an effect before the after-hit
 * step. Derived strikes change the counter, the damage reset and the two endings through virtual
 * hooks, while the order stays here. Whoever spawns a strike must write its damage after it is
 * enabled, because enabling may clear it.
 */
#include "game/skills/SkillStrike.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/meta/Stat_Skill_Manager.h"

namespace game {

void SkillStrike::OnEnable() {
    if (ResetsDamage()) damage = 0;
}

void SkillStrike::Start() { _animator = GetComponent<engine::Animator>(); }

void SkillStrike::Update() {
    AskForEnd();
    Home();
}

void SkillStrike::AskForEnd() { world().Destroy(&gameObject(), timeDestroy); }

void SkillStrike::AfterHit() { world().pool().Return(&gameObject(), timeDestroy); }

void SkillStrike::Home() {
    engine::GameObject* t = target.Get();
    if (!t) return;
    dir2 = (t->transform.Position() - transform().Position()).xy();
    // Normalizing keeps the pace independent of distance: an offset of (3, 4) at speed 10 over a
    // 0.02 s frame gives a step of (0.12, 0.16).
    const engine::Vec2 step = dir2.Normalized() * (speed * engine::Time::DeltaTime());
    transform().Translate({step.x, step.y, 0});
    if (!BulletNotRotation) transform().SetEulerAngles({0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg});
}

void SkillStrike::Damage(engine::GameObject* enemy) { HitEnemy(enemy, damage); }

void SkillStrike::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    if (!enemy.CompareTag("Enemy")) return;
    Damage(&enemy);
    if (auto* stats = Stat_Skill_Manager::stats.Get()) Count(*stats, damage);
    if (engine::GameObject* fx = effectDestroy.Get())
        world().Instantiate(fx, transform().Position(), engine::Quat::Identity());
    AfterHit();
}

} // namespace game
