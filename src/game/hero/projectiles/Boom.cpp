/*
 * Moves the bomb in two steps a frame and tells a bump from a blast contact. A bump just fires the
 * animator trigger; the damage, the SkillBoom call and the hit effect belong to the trigger
 * contact.
 */
#include "game/hero/projectiles/Boom.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Collision2D.h"
#include "game/hero/projectiles/HitEnemy.h"
#include "game/meta/Stat_Skill_Manager.h"

namespace game {

void Boom::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = transform();
    target.z = 0;
    // The pull toward a third of the target's world position is how the bomb has always flown.
    engine::Vec3 pos = engine::Vec3::MoveTowards(t.Position(), {target.x / 3, target.y / 3, 0}, speed * dt);
    pos.z = 0;
    t.SetPosition(pos);
    // Measured after the pull, so the second step and the rotation aim from the new position
    // straight at the target.
    dir2 = (target - pos).xy();
    t.Translate(dir2.Normalized() * (speed * dt));
    // A target straight above gives atan2(1, 0), a turn of 90 degrees.
    if (!BulletNotRotation) t.SetRotation(engine::Quat::Euler(0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg));
    timeboom -= dt;
    if (timeboom <= 0) {
        SetTrigger("Boom");
        // Cast once because scale is an integer while the transform takes floats.
        const auto s = static_cast<float>(scale);
        t.SetLocalScale({s, s, s});
    }
    world().Destroy(&gameObject(), timeDestroy);
}

void Boom::OnCollisionEnter2D(engine::Collision2D& collision) {
    if (collision.gameObject && collision.gameObject->CompareTag("Enemy")) SetTrigger("Boom");
}

void Boom::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Enemy")) return;
    HitEnemy(&other.gameObject(), damage);
    if (auto* s = Stat_Skill_Manager::stats.Get()) s->SkillBoom(damage);
    if (engine::GameObject* fx = effectDestroy.Get())
        world().Instantiate(fx, transform().Position(), engine::Quat::Identity());
}

void Boom::SetTrigger(std::string_view name) {
    // Without an animator or a controller the trigger is skipped and the bomb's timers go on.
    if (auto* a = _animator.Get(); a && a->Controller()) a->SetTrigger(name);
}

} // namespace game
