#pragma once
// A random sum of gold in [goldMin, goldMax) with a yellow "+N" over the hero; pulled by the magnet.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class Warrior;
class GameManager;
class PlaysoundOnStart;

class Item_Gold : public engine::Behaviour<Item_Gold> {
  public:
    /// Units per second toward the hero.
    static constexpr float kPullSpeed = 40;

    engine::Ref<Warrior> war;
    int32_t gold = 0;
    int32_t goldMin = 0;
    int32_t goldMax = 0;
    /// Floating-number template for the "+N".
    engine::Ref<engine::Entity> t_gold;
    engine::Ref<GameManager> gameManager;
    bool moveToPlayer = false;
    engine::Ref<PlaysoundOnStart> sound;

    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorStay(engine::Shape& other) override;
};

} // namespace game
