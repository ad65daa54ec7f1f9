/*
 * Moves a bomb, runs down its fuse and deals its blast damage. Each frame Update makes two moves,
 * one toward a third of the target's position and one from the direction to the target. The fuse
 * and a bump only set the "Boom" trigger; damage is dealt in OnSensorBegin alone.
 */
#include "game/hero/attacks/Boom.h"

#include <cmath>

#include "engine/core/World.h"
#include "engine/physics/Contact.h"
#include "engine/physics/Shape.h"
#include "game/hero/attacks/HitEnemy.h"
#include "game/results/Stat_Skill_Manager.h"

namespace game {

void Boom::Update() {
    const float dt = engine::Time::DeltaTime();
    engine::Transform& t = transform();
    target.z = 0;
    // The pull toward a third of the target's world position is how the bomb has always flown.
    engine::Vec3 pos = engine::Vec3::MoveTowards(t.Position(), {target.x / 3, target.y / 3, 0}, speed * dt);
    pos.z = 0;
    t.SetPosition(pos);
    dir2 = (target - pos).xy();
    // This step is not cut to the distance left: at speed 10 and 0.02 s it is 0.2 units even when
    // the target is nearer.
    t.Translate(dir2.Normalized() * (speed * dt));
    if (!BulletNotRotation)
        t.SetRotation(engine::Quat::Euler(0, 0, std::atan2(dir2.y, dir2.x) * engine::kRad2Deg));
    timeboom -= dt;
    // The fuse stays below zero once spent, so the trigger and the scale are set again in each
    // later frame.
    if (timeboom <= 0) {
        SetTrigger("Boom");
        const auto s = static_cast<float>(scale);
        t.SetLocalScale({s, s, s});
    }
    world().Destroy(&entity(), timeDestroy);
}

void Boom::OnContactBegin(engine::Contact& collision) {
    if (collision.entity && collision.entity->HasTag("Enemy")) SetTrigger("Boom");
}

void Boom::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Enemy")) return;
    HitEnemy(&other.entity(), damage);
    if (auto* s = Stat_Skill_Manager::stats.Get()) s->SkillBoom(damage);
    if (engine::Entity* fx = effectDestroy.Get())
        world().Clone(fx, transform().Position(), engine::Quat::Identity());
}

void Boom::SetTrigger(std::string_view name) {
    if (auto* a = _animator.Get(); a && a->Controller()) a->SetTrigger(name);
}

} // namespace game
