/*
 * Turns a bubble's contact with an enemy into damage, a flash, a tally and a return to the pool.
 * Enabling zeroes the damage, so what the turret adds after the take starts from nothing on each
 * reuse.
 */
#include "game/skills/Skill_Circle_bullet.h"

#include "engine/core/World.h"
#include "engine/physics/CircleCollider2D.h"
#include "game/meta/Stat_Skill_Manager.h"
#include "game/skills/SkillObjectKit.h"

namespace game {

void Skill_Circle_bullet::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    animator = GetComponent<engine::Animator>();
}

void Skill_Circle_bullet::OnEnable() {
    damage = 0;
    if (auto* c = GetComponent<engine::CircleCollider2D>()) c->radius = circle;
}

void Skill_Circle_bullet::Update() { world().pool().Return(&gameObject(), timeDestroy); }

void Skill_Circle_bullet::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject& enemy = other.gameObject();
    if (!enemy.CompareTag("Enemy")) return;
    // A plain bubble lands this hit and the one inside HitWithFlash, so 30 damage is dealt twice;
    // an explosive one skips this hit.
    if (!isBoom) HitEnemy(&enemy, damage);
    HitWithFlash(gameObject(), enemy, damage, effectHit.Get());
    if (auto* stats = Stat_Skill_Manager::stats.Get()) stats->SkillBubble(damage);
    if (auto* a = animator.Get()) a->SetTrigger("Boom");
    if (isBoom) world().pool().Return(&gameObject(), kBlast);
    else world().pool().Return(&gameObject());
}

} // namespace game
