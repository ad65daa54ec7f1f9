/*
 * Tweens a bottle to its landing point and tests each frame whether it has arrived. On arrival a
 * pooled ring takes over the damage and burn time, and the bottle returns itself to the pool.
 */
#include "game/skills/area/FreeFire.h"

#include "engine/core/World.h"
#include "engine/tween/Tweens.h"
#include "game/skills/area/Skill_RingOfFire.h"

namespace game {

namespace {
constexpr float kFall = 0.5f;       // s from the drop to the landing
constexpr float kLanded = 0.00001f; // closer than this counts as arrived
} // namespace

void FreeFire::MoveToEnemy(float x, float y, float z) {
    enemy = {x, y, z};
    engine::Tweens::Move(&entity(), enemy, kFall);
}

void FreeFire::Update() {
    if (engine::Vec3::Distance(transform().Position(), enemy) >= kLanded) return;
    auto& pool = world().pool();
    if (engine::Entity* tpl = bailua.Get()) {
        engine::Entity* ring = pool.Take(tpl, transform().Position(), engine::Quat::Identity());
        if (auto* fire = ring->Get<Skill_RingOfFire>()) {
            // Must come after Take, because the ring zeroes its damage when it is activated.
            fire->damage = damage;
            fire->timeDestroy = timeDestroy;
        }
        pool.Return(ring, timeDestroy);
    }
    pool.Return(&entity());
}

} // namespace game
