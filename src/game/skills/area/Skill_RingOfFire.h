#pragma once
// The fire ring a Molotov bottle leaves: once a second it burns every enemy inside. Each newcomer
// halves the wait for the next burn, so a crowd walking in is burnt sooner.
#include "engine/core/Entity.h"
#include "game/hero/EnemyList.h"

namespace game {

class Skill_RingOfFire : public engine::Behaviour<Skill_RingOfFire> {
  public:
    /// Damage of one burn; the bottle writes it after every take.
    float damage = 0;
    /// Seconds the ring burns (the pool takes it back then).
    float timeDestroy = 0;
    /// Flash copied at every burnt enemy; may be empty.
    engine::Ref<engine::Entity> effectHit;

    void OnActivate() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorEnd(engine::Shape& other) override;

    const EnemyList& Inside() const { return Enemies; }
    float WaitForBurn() const { return timeDealdamage; }

  private:
    void Burn();

    EnemyList Enemies;
    float timeDealdamage = 0;
    float startTimeDealDamage = 1;
    bool canAddenemy = true;
};

} // namespace game
