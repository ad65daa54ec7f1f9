#pragma once
// Clear screen: every enemy on screen takes a 10000 blow, then every loose item and gem on the map
// is swept away (the gems give no experience) and the item goes back to the pool.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class Enemy;
class PlaysoundOnStart;

class Item_DestroyAll : public engine::Behaviour<Item_DestroyAll> {
  public:
    static constexpr float kBlow = 10000;
    /// Seconds between the blow and the sweep (the dying enemies drop their gems meanwhile).
    static constexpr float kSweepDelay = 0.2f;

    engine::Ref<Enemy> e;
    std::vector<engine::Ref<engine::Entity>> enemies;
    std::vector<engine::Ref<engine::Entity>> items;
    std::vector<engine::Ref<engine::Entity>> exp;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void OnActivate() override;
    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    bool used = false;
    std::vector<engine::Entity*> found;
    engine::Routine DestroyAll();
    void SweepItems();
    void SweepGems();
};

} // namespace game
