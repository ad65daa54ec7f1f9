#pragma once
// Freeze: every enemy that was on the map in the frame before the pickup crawls for 5 s.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

namespace game {

class Enemy_Effect;
class PlaysoundOnStart;

class Item_Freeze : public engine::Behaviour<Item_Freeze> {
  public:
    static constexpr float kFreezeSeconds = 5;
    /// The item lingers kVanishDelay + kFreezeSeconds after the pickup.
    static constexpr float kVanishDelay = 0.2f;

    engine::Ref<Enemy_Effect> e;
    /// Refreshed after every frame.
    std::vector<engine::Ref<engine::GameObject>> enemies;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void OnEnable() override;
    void Start() override;
    void LateUpdate() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

  private:
    bool used = false;
    std::vector<engine::GameObject*> found;
    engine::Routine DestroyAll();
};

} // namespace game
