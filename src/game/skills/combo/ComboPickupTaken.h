#pragma once
// How a combo pickup leaves once the hero has it: its sound, the combo's name rising over the hero,
// and the pickup gone, so it cannot grant twice. Put it after the combo component on the template:
// it switches the pickup's collider off, and the other components have heard the touch by then.
#include <string>

#include "engine/core/Entity.h"

namespace game {

class PlaysoundOnStart;

class ComboPickupTaken : public engine::Behaviour<ComboPickupTaken> {
  public:
    /// The text shown over the hero, e.g. "TRIPLE SHURIKEN!"; none when empty.
    std::string label;
    engine::Color labelColor = engine::Color::White();
    /// Floating text template of the label; no label without one.
    engine::Ref<engine::Entity> t_label;
    /// Volume of the pickup sound (0..1).
    float volume = 0.6f;

    void Start() override;
    void OnSensorBegin(engine::Shape& other) override;

  private:
    engine::Ref<PlaysoundOnStart> _playsoundOnStart;
};

} // namespace game
