#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace game {

/// The jungle map's spawn director (the fields the run-complete continue changes).
class Spawn_Map_Forest : public engine::Behaviour<Spawn_Map_Forest> {
public:
    /// Caps on living enemies for keyboard and joystick play (scene values).
    int32_t MaxEnemyPC = 0;
    int32_t MaxEnemyMobile = 0;
    bool canDropChestGold = true;
    /// Seconds between bursts; level-ups lower it.
    float StartTimeSpawn = 0;
};

} // namespace game
