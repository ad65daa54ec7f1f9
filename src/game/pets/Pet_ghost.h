#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace game {

/// The ghost companion the Skull card drives (its behaviour arrives with the pets).
class Pet_ghost : public engine::Behaviour<Pet_ghost> {
public:
    /// Seconds between the ghost's shots.
    float startTimeBtwShots = 0;
    bool activeSkill = false;
    int32_t countSkill = 0;
};

} // namespace game
