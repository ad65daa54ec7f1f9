/*
 * A repeating search picks the enemy, and Update turns toward it and only sets the "Attack"
 * trigger. The slash itself is made in Attack, which the animation reaches by name through
 * CallOperation. The cooldown restarts there and not at the trigger, so the two halves depend on
 * the animation making that call.
 */
#include "game/pets/Skill_Archangel.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/pets/PetKit.h"
#include "game/skills/Skill_FireSlash.h"

namespace game {

void Skill_Archangel::Start() {
    if (!animator) animator = GetComponent<engine::Animator>();
    if (!player) player = world().FindWithTag("Player");
    InvokeRepeating(&Skill_Archangel::UpdateTarget, 0, kSearchEvery);
}

void Skill_Archangel::UpdateTarget() {
    target = pets::NearestTarget(world(), "Enemy", transform().Position(), range, target.Get());
}

// Turns about the vertical axis, mirroring depth too, so the look stays in front of the ground.
void Skill_Archangel::Face(const engine::GameObject& aim) {
    const float x = transform().Position().x;
    const float tx = aim.transform.Position().x;
    // `isFlipped` true means facing toward larger x. At x = 2 with the enemy at 5 and `isFlipped`
    // false, it turns once and the flag stops further turns; equal x changes nothing.
    if ((x > tx && isFlipped) || (x < tx && !isFlipped)) {
        engine::Vec3 s = transform().LocalScale();
        s.z = -s.z;
        transform().SetLocalScale(s);
        transform().Rotate({0, 180, 0});
        isFlipped = !isFlipped;
    }
}

void Skill_Archangel::Update() {
    engine::GameObject* aim = target.Get();
    if (aim) Face(*aim);
    timeBtwShots -= engine::Time::DeltaTime();
    if (aim && timeBtwShots <= 0 && pets::Within(transform().Position(), *aim, range))
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Attack");
}

void Skill_Archangel::Attack() {
    engine::GameObject* tpl = projectile.Get();
    engine::GameObject* aim = target.Get();
    if (tpl && aim) {
        // Starts with the template's own rotation; the blade is given the enemy's position at this
        // moment, not the enemy object.
        engine::GameObject* slash = world().Instantiate(tpl, transform().Position(), tpl->transform.Rotation());
        if (auto* blade = slash->GetComponent<Skill_FireSlash>()) {
            blade->Damage(damage);
            blade->SetTarget(aim->transform.Position());
        }
    }
    // Restarts even when no slash was made, for instance when the target vanished during the
    // animation.
    timeBtwShots = startTimeBtwShots;
}

bool Skill_Archangel::CallOperation(std::string_view name) {
    if (name != "Attack") return false;
    Attack();
    return true;
}

} // namespace game
