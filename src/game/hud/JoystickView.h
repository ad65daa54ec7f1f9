#pragma once
// Draws the on-screen joystick of touch play: moves the base and knob images after the stick the hero
// reads (`source`), and keeps the stick's radius in step with the canvas scale.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/hud/JoystickInput.h"

namespace game {

class JoystickView : public engine::Behaviour<JoystickView> {
  public:
    /// Base and knob images; their rects are anchored at the canvas's bottom-left corner.
    engine::Ref<engine::RectTransform> baseRect;
    engine::Ref<engine::RectTransform> knobRect;
    engine::Ref<engine::UiImage> baseImage;
    engine::Ref<engine::UiImage> knobImage;
    /// Knob travel in canvas reference px (turned into window px for the stick each frame).
    float radius = 72.0f;
    /// Region and dead zone of the stick; its radius follows `radius`.
    engine::FloatingJoystickDef stickDef;
    /// Where the idle stick rests, reference px from the canvas's bottom-left corner.
    engine::Vec2 restPosition{190.0f, 170.0f};
    /// Shows the idle stick faintly at its rest position, so players know where to touch.
    bool showAtRest = true;
    float restAlpha = 0.35f;
    float activeAlpha = 0.95f;

    /// The stick the hero reads; this view only draws it.
    engine::Ref<JoystickInput> source;

    void AfterFrame() override;

  private:
    void Show(engine::Vec2 base, engine::Vec2 knob, float alpha);
};

} // namespace game
