/*
 * Runs a skill timer and a shot timer in Update against a target that a repeating search
 * refreshes. The skill only sets an animation trigger; the health change comes later, when Buff is
 * called. The shot timer runs only while there is a target, the skill timer at all times.
 */
#include "game/pets/PEt_FairyQueen.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/enemies/Bullet_NoTarget.h"
#include "game/hero/Warrior.h"
#include "game/pets/PetKit.h"

namespace game {

void PEt_FairyQueen::Start() {
    if (!animator) animator = Get<engine::Animator>();
    if (!war)
        if (engine::Entity* hero = world().FindByTag("Player")) war = hero->Get<Warrior>();
    Every(&PEt_FairyQueen::UpdateTarget, 0, kSearchEvery);
}

void PEt_FairyQueen::UpdateTarget() {
    target = pets::NearestTarget(world(), "Enemy", transform().Position(), range, target.Get());
}

void PEt_FairyQueen::Update() {
    const float dt = engine::Time::DeltaTime();
    timeSkill -= dt;
    // The timer keeps falling while activeSkill is off, so a skill switched on after that wait
    // triggers on the next Update.
    if (timeSkill <= 0 && activeSkill) {
        if (engine::Animator* a = animator.Get()) a->SetTrigger("Skill");
        timeSkill = startTimeSkill;
    }
    engine::Entity* aim = target.Get();
    if (!aim) return;
    // The target may have moved since the last search, up to 0.2 s ago, so its distance is
    // measured again.
    if (timeBtwShots <= 0 && pets::Within(transform().Position(), *aim, range)) {
        if (engine::Entity* tpl = projectile.Get()) {
            engine::Entity* shot = world().Clone(tpl, transform().Position(), transform().Rotation());
            if (auto* bullet = shot->Get<Bullet_NoTarget>()) {
                bullet->Damage(damage);
                bullet->Seek(aim);
            }
        }
        timeBtwShots = startTimeBtwShots;
    }
    timeBtwShots -= dt;
}

void PEt_FairyQueen::Buff() {
    // A factor of 1.2 turns 50 health into 60; the default 1 changes nothing.
    if (Warrior* hero = war.Get()) hero->curHealth *= healthRegen;
}

bool PEt_FairyQueen::CallOperation(std::string_view name) {
    if (name != "Buff") return false;
    Buff();
    return true;
}

} // namespace game
