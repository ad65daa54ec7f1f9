/*
 * Shared steps for bosses and their skill objects: health and aiming arithmetic, recognising the
 * hero in a contact, and sound.
 */
#include "game/bosses/BossKit.h"

#include "engine/physics/Shape.h"
#include "game/enemies/Enemy.h"
#include "game/hero/Warrior.h"
#include "game/meta/SoundManager.h"

namespace game::bosses {

bool AtHalfHealth(const Enemy& e) {
    return e.curHealth <= e.maxHealth / 2;
}

engine::Quat RingTurn(const engine::Quat& base, float angleDeg) {
    // Steps of 45 from 0 to 315 give eight evenly spaced spokes.
    return base * engine::Quat::Euler(0, 0, angleDeg);
}

Warrior* HeroOf(engine::Shape& other) {
    engine::Entity& hit = other.entity();
    return hit.HasTag("Player") ? hit.Get<Warrior>() : nullptr;
}

bool HitHeroAndReturn(engine::Shape& other, int32_t damage, engine::Entity& self) {
    Warrior* hero = HeroOf(other);
    if (!hero) return false;
    hero->TakeDamage(damage);
    // Comes last because self goes back to the pool here; after true the caller should leave it
    // alone.
    self.world().pool().Return(&self);
    return true;
}

void PlayBossSound(std::string_view clip, float volume) {
    SoundManager* sound = SoundManager::instance.Get();
    if (!sound) return;
    // A clip the bank does not yield is skipped silently.
    if (const engine::AudioClip* c = sound->Clip(clip)) sound->PlaySound(*c, volume);
}

} // namespace game::bosses
