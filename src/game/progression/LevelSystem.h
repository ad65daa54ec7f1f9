#pragma once
#include "engine/core/GameObject.h"

namespace game {

/// Experience and level on the hero; filled in with the level-up flow.
class LevelSystem : public engine::Behaviour<LevelSystem> {};

} // namespace game
