/*
 * Searches for a target ten times a second and counts down to the next shot every frame. Attack
 * turns the line to the target into a velocity and a heading for a pooled bubble, then gives it
 * the damage and blast setting read from the skill table and the hero at that moment.
 */
#include "game/skills/orbit/Skill_Circle.h"

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Body.h"
#include "game/hero/NearestTagged.h"
#include "game/hero/Warrior.h"
#include "game/skills/SkillManager.h"
#include "game/skills/orbit/Skill_Circle_bullet.h"

namespace game {

void Skill_Circle::Start() {
    animator = Get<engine::Animator>();
    UpdateTarget();
    Every(&Skill_Circle::UpdateTarget, 0.1f, 0.1f);
}

void Skill_Circle::UpdateTarget() {
    const NearestTagged nearest = FindNearestTagged(world(), "Enemy", transform().Position());
    target = nearest.distance <= range ? nearest.object : nullptr;
}

void Skill_Circle::Update() {
    timeBtwShots -= engine::Time::DeltaTime();
    // An enemy gone back to the pool since the last search is no target.
    if (target && !target->IsActiveInTree()) target = nullptr;
    if (timeBtwShots <= 0 && target) Attack();
}

void Skill_Circle::Attack() {
    engine::Entity* t = target.Get();
    if (!t) return;
    if (auto* a = animator.Get()) a->SetTrigger("Shoot");
    const engine::Vec3 from = transform().Position();
    const engine::Vec2 to = (t->transform.Position() - from).xy();
    const float length = std::sqrt(to.x * to.x + to.y * to.y);
    // An enemy right on top of the turret gives no direction; the zero vector avoids dividing by
    // zero.
    const engine::Vec2 dir = length > 0.00001f ? to * (1 / length) : engine::Vec2{};
    engine::Entity* tpl = projectile.Get();
    // The range is measured again because the target may have moved since the last search.
    if (timeBtwShots <= 0 && tpl && engine::Vec3::Distance(from, t->transform.Position()) <= range) {
        engine::Entity* go = world().pool().Take(tpl, from, tpl->transform.Rotation());
        // For an enemy 3 to the right and 4 up, dir is (0.6, 0.8), the velocity (1.8, 2.4) and the
        // turn below about 53 degrees.
        if (auto* body = go->Get<engine::Body>()) body->SetVelocity(dir * kBubbleSpeed);
        go->transform.Rotate({0, 0, std::atan2(dir.y, dir.x) * engine::kRad2Deg});
        if (auto* bubble = go->Get<Skill_Circle_bullet>()) {
            const SkillManager* sk = skillManager.Get();
            const Warrior* w = warrior.Get();
            // Adds to the zero left by the bubble's OnActivate, so this has to follow the take.
            bubble->AddDamage((sk ? sk->DamageCircle : 0) + (w ? w->baseDamage : 0));
            if (sk && sk->isSkillBoom) bubble->isBoom = true;
            bubble->SetTarget(t->transform.Position());
        }
        if (const SkillManager* sk = skillManager.Get()) timeBtwShots = sk->bubble_atk_speed;
    }
    timeBtwShots -= engine::Time::DeltaTime();
}

} // namespace game
