/*
 * Splits an attack between a timer and an animation. Update only sets the trigger, once the wait
 * is over and the target is in range; the slash itself is thrown when CallOperation receives
 * "Attack". The target comes from a search repeated every 0.1 s and is read afresh at the throw.
 */
#include "game/pets/Skill_Archangel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/pets/PetKit.h"
#include "game/skills/strike/Skill_FireSlash.h"

namespace game {

void Skill_Archangel::Start() {
    if (!animator) animator = Get<engine::Animator>();
    if (!player) player = world().FindByTag("Player");
    Every(&Skill_Archangel::UpdateTarget, 0, kSearchEvery);
}

void Skill_Archangel::UpdateTarget() {
    target = pets::NearestTarget(world(), "Enemy", transform().Position(), range, target.Get());
}

// Turns about the vertical axis, mirroring depth too, so the look stays in front of the ground.
void Skill_Archangel::Face(const engine::Entity& aim) {
    const float x = transform().Position().x;
    const float tx = aim.transform.Position().x;
    // isFlipped means turned toward larger x: at x = 2 with a target at 5, an unflipped one turns
    // once and then holds. Equal x changes nothing.
    if ((x > tx && isFlipped) || (x < tx && !isFlipped)) {
        engine::Vec3 s = transform().LocalScale();
        s.z = -s.z;
        transform().SetLocalScale(s);
        transform().Rotate({0, 180, 0});
        isFlipped = !isFlipped;
    }
}

void Skill_Archangel::Update() {
    engine::Entity* aim = target.Get();
    if (aim) Face(*aim);
    timeBtwShots -= engine::Time::DeltaTime();
    if (aim && timeBtwShots <= 0 && pets::Within(transform().Position(), *aim, range))
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Attack");
}

void Skill_Archangel::Attack() {
    engine::Entity* tpl = projectile.Get();
    engine::Entity* aim = target.Get();
    if (tpl && aim) {
        engine::Entity* slash = world().Clone(tpl, transform().Position(), tpl->transform.Rotation());
        if (auto* blade = slash->Get<Skill_FireSlash>()) {
            blade->Damage(damage);
            blade->SetTarget(aim->transform.Position());
        }
    }
    // Restarts the wait here and not at the trigger, so Update keeps setting the trigger until the
    // animation calls back. A throw without target or template also costs the full wait.
    timeBtwShots = startTimeBtwShots;
}

bool Skill_Archangel::CallOperation(std::string_view name) {
    if (name != "Attack") return false;
    Attack();
    return true;
}

} // namespace game
