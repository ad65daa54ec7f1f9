// The basic-attack frame; the skills it casts afterwards live in game/skills.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"

namespace game {

namespace {

using Volley = void (Warrior::*)();

/// The first class flag set picks the volley, in this order; none without a flag.
Volley ClassVolley(const Warrior& w) {
    if (w.isBoomMan) return &Warrior::BoomMan_Attack;
    if (w.isWarrior) return &Warrior::Attack;
    if (w.isArcher) return &Warrior::Archer_Attack;
    if (w.isRogue) return &Warrior::RogueAttack;
    if (w.isMage) return &Warrior::Mage_Attack;
    if (w.isArbelist) return &Warrior::Arbelist_Attack;
    if (w.isPlagueDoctor) return &Warrior::PlagueDoctor_Attack;
    return nullptr;
}

} // namespace

// The timer is never clamped: while the target is out of reach it keeps running below zero, so the
// first frame the target comes within range fires at once. Skills are cast only with a target.
void Warrior::CharacterAttack() {
    engine::Entity* t = target.Get();
    if (!t) return;
    if (const Volley volley = ClassVolley(*this)) {
        const float d = engine::Vec3::Distance(transform().Position(), t->transform.Position());
        if (timeBtwShots <= 0 && d <= range) {
            (this->*volley)();
            timeBtwShots = startTimeBtwShots;
        }
        timeBtwShots -= engine::Time::DeltaTime();
    }
    Skill();
}

} // namespace game
