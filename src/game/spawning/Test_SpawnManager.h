#pragma once
#include <cstdint>

#include "engine/core/GameObject.h"

namespace game {

/// The dungeon map's spawn director (the fields the run-complete continue changes).
class Test_SpawnManager : public engine::Behaviour<Test_SpawnManager> {
public:
    int32_t MaxEnemyPC = 0;
    int32_t MaxEnemyMobile = 0;
    bool canDropChestGold = true;
    /// Seconds between bursts; level-ups lower it.
    float StartTimeSpawn = 0;
};

} // namespace game
