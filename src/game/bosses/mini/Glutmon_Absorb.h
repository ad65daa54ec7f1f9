#pragma once
// Glutmon's mouth: slows whatever walks in and, at the bite, eats the enemies (Glutmon takes their
// health) and hurts the hero.
#include <cstdint>
#include <vector>

#include "engine/core/Entity.h"

namespace engine {
class Shape;
}

namespace game {

class Enemy;

class Glutmon_Absorb : public engine::Behaviour<Glutmon_Absorb> {
  public:
    std::vector<engine::Ref<engine::Entity>> trapped;

    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorEnd(engine::Shape& other) override;
    /// The bite: the hero takes twice `currentDamage`; each enemy dies and feeds its health to Glutmon.
    void Yummy_yummy(int32_t currentDamage);

  private:
    static void LetGo(Enemy& e, engine::Shape& hull);
    bool Has(const engine::Entity* go) const;
    // Turning an enemy's collider into a trigger ends its contact with the mouth; that one exit is
    // ours, not the enemy leaving.
    std::vector<engine::Ref<engine::Entity>> m_flipped;
};

} // namespace game
