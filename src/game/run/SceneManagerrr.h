#pragma once
// A second exit: back to the map choice, the scene before the run.
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class GameManager;

class SceneManagerrr : public engine::Behaviour<SceneManagerrr> {
  public:
    engine::Ref<GameManager> gm;

    void Exit();
    bool CallOperation(std::string_view name) override;
};

} // namespace game
