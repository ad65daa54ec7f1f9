#pragma once
// An empty component with no behaviour.
#include "engine/core/Entity.h"

namespace game {

class AdManager : public engine::Behaviour<AdManager> {};

} // namespace game
