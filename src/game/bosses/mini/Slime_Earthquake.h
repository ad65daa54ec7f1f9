#pragma once
// Slimo's shock wave and its acid: each hurts the hero once per contact.
#include <cstdint>

#include "engine/core/Entity.h"

namespace engine {
class Shape;
}

namespace game {

class Slime_Earthquake : public engine::Behaviour<Slime_Earthquake> {
  public:
    /// Set by each leap; the wider the zone, the thinner the blow.
    int32_t damage = 0;
    /// Copied where the wave hits; optional.
    engine::Ref<engine::Entity> effectDestroy;

    void OnSensorBegin(engine::Shape& other) override;
};

class Slime_Acid : public engine::Behaviour<Slime_Acid> {
  public:
    float timePoinsoned = 3;
    float _damage = 20;

    void OnSensorBegin(engine::Shape& other) override;
};

} // namespace game
