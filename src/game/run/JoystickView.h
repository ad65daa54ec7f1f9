#pragma once
// The on-screen joystick of touch play: owns the floating stick, feeds it the pointer each frame and
// moves its base and knob images. A press that lands on a button is the button's, not the stick's.
// Hiding the joystick's object (pause, loss) lets go of the stick.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/FloatingJoystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"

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

    /// -1..1, right positive.
    float Horizontal() const { return m_stick->Horizontal(); }
    /// -1..1, up positive.
    float Vertical() const { return m_stick->Vertical(); }
    /// A drag is held.
    bool Held() const { return m_stick->Visible(); }
    const engine::FloatingJoystick& Stick() const { return m_stick.value; }

    void Update() override;
    void OnDisable() override;

private:
    void Show(engine::Vec2 base, engine::Vec2 knob, float alpha);
    engine::Runtime<engine::FloatingJoystick> m_stick;
};

} // namespace game
