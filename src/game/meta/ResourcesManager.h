#pragma once
// A gold value and its label; no behaviour.
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class ResourcesManager : public engine::Behaviour<ResourcesManager> {
  public:
    int32_t gold = 0;
    engine::Ref<engine::UiText> t_gold;
};

} // namespace game
