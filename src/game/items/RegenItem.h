#pragma once
// Food: heals a fifth of the hero's maximum health with a green "+N" and goes back to the pool.
// Pulled in by the magnet like gold.
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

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
    engine::Ref<engine::GameObject> t_regen;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    void Heal(Warrior& hero);
};

} // namespace game
