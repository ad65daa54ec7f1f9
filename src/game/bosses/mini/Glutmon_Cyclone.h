#pragma once
// The wind round Glutmon's open mouth: pulls the hero against its steering and drags enemies in.
#include <vector>

#include "engine/core/Entity.h"

namespace engine {
class Shape;
}

namespace game {

class Glutmon_Cyclone : public engine::Behaviour<Glutmon_Cyclone> {
  public:
    /// Where everything is pulled to; the sibling mouth area (Glutmon_Absorb) when unset.
    engine::Ref<engine::Entity> glutMouth;
    std::vector<engine::Ref<engine::Entity>> trapped;

    void Start() override;
    void PhysicsStep() override;
    void OnSensorBegin(engine::Shape& other) override;
    void OnSensorEnd(engine::Shape& other) override;
};

} // namespace game
