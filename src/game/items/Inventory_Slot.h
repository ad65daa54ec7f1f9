#pragma once
// One inventory slot: the icon of the kind it holds (a child copy) and "X<stack>".
#include <cstdint>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class Inventory_Slot : public engine::Behaviour<Inventory_Slot> {
  public:
    /// The child named "Count".
    engine::Ref<engine::UiText> count;
    /// How many of the kind have been picked up.
    int32_t stack = 0;

    void Start() override;
    void Update() override;
};

} // namespace game
