// The basic-attack frame; the skills it casts afterwards live in game/skills.
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/hero/HeroClasses.h"
#include "game/hero/Warrior.h"

namespace game {

namespace {

using Volley = void (Warrior::*)();

/// The first class flag set picks the volley, in the table's precedence; none without a flag.
Volley ClassVolley(const Warrior& w) {
    for (int index : kVolleyPrecedence) {
        const HeroClass& c = kHeroClasses[static_cast<size_t>(index)];
        if (w.*c.flag) return c.volley;
    }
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
