#pragma once
// Shows the chosen map ("SelectMap": 1 dungeon, 2 jungle).
#include <cstdint>

#include "engine/core/Entity.h"

namespace game {

class MapManager : public engine::Behaviour<MapManager> {
  public:
    int32_t map = 0;
    engine::Ref<engine::Entity> map1;
    engine::Ref<engine::Entity> map2;

    void OnCreate() override;
};

} // namespace game
