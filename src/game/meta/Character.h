#pragma once
// A hero portrait's stats panel: hidden when the pointer leaves the portrait. Showing it is the
// scene's business (the portrait's hover and focus).
#include <string_view>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

class Character : public engine::Behaviour<Character> {
  public:
    engine::Ref<engine::Entity> statsTable;

    /// The pointer left the portrait.
    void OnPointerExit();
    /// Pressing or entering the portrait does nothing here.
    void OnPointerDown() {}
    void OnPointerEnter() {}

    bool CallOperation(std::string_view name) override;

  private:
    // Filled by no behaviour.
    float damage = 0, hp = 0, speed = 0, atkSpeed = 0;
    engine::Ref<engine::UiText> t_damage, t_hp, t_speed, t_atkSpeed;
};

} // namespace game
