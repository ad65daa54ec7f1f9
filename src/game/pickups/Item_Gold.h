#pragma once
// A random sum of gold in [goldMin, goldMax) with a yellow "+N" over the hero; pulled by the magnet.
#include <cstdint>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider2D.h"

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
    engine::Ref<engine::GameObject> t_gold;
    engine::Ref<GameManager> gameManager;
    bool moveToPlayer = false;
    engine::Ref<PlaysoundOnStart> sound;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
};

} // namespace game
