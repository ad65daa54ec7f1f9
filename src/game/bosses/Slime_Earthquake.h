#pragma once
// Slimo's shock wave and its acid: each hurts the hero once per contact.
#include <cstdint>

#include "engine/core/GameObject.h"

namespace engine {
class Collider2D;
}

namespace game {

class Slime_Earthquake : public engine::Behaviour<Slime_Earthquake> {
public:
    /// Set by each leap; the wider the zone, the thinner the blow.
    int32_t damage = 0;
    /// Copied where the wave hits; optional.
    engine::Ref<engine::GameObject> effectDestroy;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class Slime_Acid : public engine::Behaviour<Slime_Acid> {
public:
    float timePoinsoned = 3;
    float _damage = 20;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

} // namespace game
