/*
 * Launches a blade once, at its first frame, and damages each enemy it enters without stopping.
 * Target, speed and lifetime are read in Start, so they must be set before then; damage is read at
 * each hit.
 */
#include "game/skills/Skill_FireSlash.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "game/hero/projectiles/HitEnemy.h"

namespace game {

void Skill_FireSlash::Awake() {
    rb = GetComponent<engine::Rigidbody2D>();
    _animator = GetComponent<engine::Animator>();
}

void Skill_FireSlash::Start() {
    const engine::Vec3 dir = (target - transform().Position()).Normalized();
    // A target at offset (3, 4) with speed 10 gives a velocity of (6, 8), which is never steered
    // again here.
    moveDirection = dir.xy() * speed;
    if (auto* body = rb.Get()) body->SetVelocity(moveDirection);
    if (!BulletNotRotation && (dir.x != 0 || dir.y != 0))
        transform().SetEulerAngles({0, 0, std::atan2(dir.y, dir.x) * engine::kRad2Deg});
    world().Destroy(&gameObject(), timeDestroy);
}

void Skill_FireSlash::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitEnemy(&other.gameObject(), damage);
    if (engine::GameObject* fx = effectDestroy.Get())
        world().Instantiate(fx, transform().Position(), engine::Quat::Identity());
}

} // namespace game
