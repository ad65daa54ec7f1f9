/*
 * Carries a turret's damage to the enemies the bubble touches and decides when it goes back to the
 * pool. OnActivate prepares a reused bubble before the turret adds its damage.
 */
#include "game/skills/orbit/Skill_Circle_bullet.h"

#include "engine/core/World.h"
#include "engine/physics/CircleShape.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

void Skill_Circle_bullet::OnCreate() {
    rb = Get<engine::Body>();
    animator = Get<engine::Animator>();
}

void Skill_Circle_bullet::OnActivate() {
    damage = 0;
    // Sets the radius again, so a change made during an earlier life does not carry over.
    if (auto* c = Get<engine::CircleShape>()) c->radius = circle;
}

void Skill_Circle_bullet::Update() {
    world().pool().Return(&entity(), timeDestroy);
}

void Skill_Circle_bullet::OnSensorBegin(engine::Shape& other) {
    engine::Entity& enemy = other.entity();
    if (!enemy.HasTag("Enemy")) return;
    if (!isBoom) HitEnemy(&enemy, damage);
    HitWithFlash(entity(), enemy, damage, effectHit.Get());
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillBubble(damage);
    if (auto* a = animator.Get()) a->SetTrigger("Boom");
    // The delayed return leaves the blast time to reach further enemies; a plain bubble goes back
    // without a delay.
    if (isBoom)
        world().pool().Return(&entity(), kBlast);
    else
        world().pool().Return(&entity());
}

} // namespace game
