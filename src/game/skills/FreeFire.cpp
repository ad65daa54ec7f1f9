/*
 * Tweens the object onto a stored point and, in the first frame that finds it within kLanded of
 * that point, swaps it for a pooled ring. Update compares with the point stored last, so each drop
 * needs its own MoveToEnemy call.
 */
#include "game/skills/FreeFire.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/skills/Skill_RingOfFire.h"

namespace game {

namespace {
constexpr float kFall = 0.5f;       // s from the drop to the landing
constexpr float kLanded = 0.00001f; // closer than this counts as arrived
} // namespace

void FreeFire::MoveToEnemy(float x, float y, float z) {
    enemy = {x, y, z};
    engine::Tweens::Move(&gameObject(), enemy, kFall);
}

void FreeFire::Update() {
    if (engine::Vec3::Distance(transform().Position(), enemy) >= kLanded) return;
    auto& pool = world().pool();
    if (engine::GameObject* tpl = bailua.Get()) {
        engine::GameObject* ring = pool.Take(tpl, transform().Position(), engine::Quat::Identity());
        if (auto* fire = ring->GetComponent<Skill_RingOfFire>()) {
            fire->damage = damage;
            fire->timeDestroy = timeDestroy;
        }
        // Books the ring's return for timeDestroy seconds later, while the object itself goes back
        // this frame, template or not.
        pool.Return(ring, timeDestroy);
    }
    pool.Return(&gameObject());
}

} // namespace game
