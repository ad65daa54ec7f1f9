#pragma once
// Clear screen: every enemy on screen takes a 10000 blow, then every loose item and gem on the map
// is swept away (the gems give no experience) and the item goes back to the pool.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class Enemy;
class PlaysoundOnStart;

class Item_DestroyAll : public engine::Behaviour<Item_DestroyAll> {
  public:
    static constexpr float kBlow = 10000;
    /// Seconds between the blow and the sweep (the dying enemies drop their gems meanwhile).
    static constexpr float kSweepDelay = 0.2f;

    engine::Ref<Enemy> e;
    std::vector<engine::Ref<engine::GameObject>> enemies;
    std::vector<engine::Ref<engine::GameObject>> items;
    std::vector<engine::Ref<engine::GameObject>> exp;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void OnEnable() override;
    void Start() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    bool used = false;
    std::vector<engine::GameObject*> found;
    engine::Routine DestroyAll();
    void SweepItems();
    void SweepGems();
};

} // namespace game
