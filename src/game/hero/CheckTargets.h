#pragma once
// The trigger area on a child of the hero; `Enemies` lists the enemies in reach.
#include <vector>

#include "engine/core/GameObject.h"

namespace game {

class CheckTargets : public engine::Behaviour<CheckTargets> {
public:
    std::vector<engine::Ref<engine::GameObject>> Enemies;
};

} // namespace game
