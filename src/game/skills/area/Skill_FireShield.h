#pragma once
// The burning ring under the hero while the Fire Shield window is open: it burns one entering enemy
// at a time, then rests `startimeDamge` s. Enemies that stay inside are not burnt again until they
// leave and come back.
#include "engine/core/Entity.h"
#include "engine/render/ParticleEmitter.h"

namespace game {

class Warrior;

class Skill_FireShield : public engine::Behaviour<Skill_FireShield> {
  public:
    engine::Ref<engine::ParticleEmitter> particle;
    /// Written by the cast each frame: the hero's baseDamage plus the shield's bonus.
    float damage = 50;
    /// Seconds until the next hit may land.
    float timeDamage = 0;
    /// Seconds of rest after each hit.
    float startimeDamge = 0.5f;
    /// Flash copied at every burnt enemy; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

    void Damage(float value) { damage = value; }
    /// The hit operation: `damage` plus the hero's baseDamage on the enemy, then the rest.
    void Damage(engine::Entity& enemy);

  private:
    engine::Ref<Warrior> war;
};

} // namespace game
