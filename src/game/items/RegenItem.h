#pragma once
// Food: heals a fifth of the hero's maximum health with a green "+N" and goes back to the pool.
// Pulled in by the magnet like gold.
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class Warrior;
class PlaysoundOnStart;

class RegenItem : public engine::Behaviour<RegenItem> {
  public:
    /// Units per second toward the hero.
    static constexpr float kPullSpeed = 40;
    /// Share of maximum health healed.
    static constexpr float kHealShare = 0.2f;

    engine::Ref<Warrior> war;
    bool moveToPlayer = false;
    /// Floating-number template for the "+N".
    engine::Ref<engine::Entity> t_regen;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    void Heal(Warrior& hero);
};

} // namespace game
