#pragma once
// An experience gem (three sizes differ in expGive and look). Flies to the hero once it touches the
// magnet zone; collected on touching the hero. Pooled.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/physics/Shape.h"

namespace game {

class LevelSystem;
class Warrior;
class PlaysoundOnStart;

class ExpDrop : public engine::Behaviour<ExpDrop> {
  public:
    /// Units per second toward the hero.
    static constexpr float kPullSpeed = 25;

    engine::Ref<LevelSystem> levelSystem;
    engine::Ref<Warrior> war;
    int32_t expGive = 0;
    bool moveToPlayer = false;
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
    /// The pickup sound plays; the collect-all item clears it.
    bool sound = true;

    void OnActivate() override;
    void Start() override;
    void Update() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorStay(engine::Shape& other) override;
};

} // namespace game
