#pragma once
// Freeze: every enemy that was on the map in the frame before the pickup crawls for 5 s.
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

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
    std::vector<engine::Ref<engine::Entity>> enemies;
    engine::Ref<engine::Animator> animator;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;

    void OnActivate() override;
    void Start() override;
    void AfterFrame() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    bool used = false;
    std::vector<engine::Entity*> found;
    engine::Routine DestroyAll();
};

} // namespace game
