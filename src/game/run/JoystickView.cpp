/*
 * Runs the floating stick in window pixels and draws it in canvas units. Each frame Update first
 * fits the stick's radius to the canvas scale, then feeds it the input, and last places the images
 * from the resulting state, so they show this frame's drag.
 */
#include "game/run/JoystickView.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"

namespace game {

void JoystickView::Update() {
    engine::RectTransform* base = baseRect.Get();
    const engine::Canvas* canvas = base ? base->GetCanvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    engine::FloatingJoystickDef def = stickDef;
    // A radius of 72 at canvas scale 1.5 becomes 108 window pixels; the floor of 1 keeps it
    // positive at tiny scales.
    def.radius = std::max(radius * scale, 1.0f);
    if (def.radius != m_stick->Radius()) m_stick->SetDef(def);

    if (const engine::Input* input = world().Service<engine::Input>()) {
        const engine::UiSystem* ui = world().Service<engine::UiSystem>();
        // Only a new press is withheld over the UI; a stick already held keeps following the
        // pointer across buttons.
        const bool pressOnUi = input->Pointer().pressed && !m_stick->Visible() && ui && ui->IsPointerOverUi();
        if (!pressOnUi) m_stick->Update(*input);
    }

    if (m_stick->Visible() && canvas) {
        const engine::ScreenPoint b = m_stick->BaseCentre(), k = m_stick->KnobPosition();
        Show(canvas->ScreenToCanvas({b.x, b.y}), canvas->ScreenToCanvas({k.x, k.y}), activeAlpha);
    } else {
        Show(restPosition, restPosition, showAtRest ? restAlpha : 0.0f);
    }
}

void JoystickView::OnDisable() { m_stick->Reset(); }

void JoystickView::Show(engine::Vec2 base, engine::Vec2 knob, float alpha) {
    if (engine::RectTransform* r = baseRect.Get()) r->anchoredPosition = base;
    if (engine::RectTransform* r = knobRect.Get()) r->anchoredPosition = knob;
    if (engine::UiImage* i = baseImage.Get()) i->color.a = alpha;
    if (engine::UiImage* i = knobImage.Get()) i->color.a = alpha;
}

} // namespace game
