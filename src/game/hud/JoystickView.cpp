/*
 * Places and fades the joystick images from the state of the source's stick, and hands that stick
 * a radius matching the canvas scale. Sizes go from canvas units to window pixels, positions the
 * other way, and Show applies the result to whichever images exist.
 */
#include "game/hud/JoystickView.h"

#include <algorithm>

#include "engine/core/Entity.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"

namespace game {

void JoystickView::AfterFrame() {
    JoystickInput* input = source.Get();
    if (!input) return;
    engine::FloatingJoystick& stick = input->joystick;
    engine::RectTransform* base = baseRect.Get();
    const engine::Canvas* canvas = base ? base->GetCanvas() : nullptr;
    const float scale = canvas ? canvas->ScaleFactor() : 1.0f;
    engine::FloatingJoystickDef def = stickDef;
    // A radius of 72 at scale 1.5 gives 108 window px; the floor of 1 keeps it positive at tiny
    // scales.
    def.radius = std::max(radius * scale, 1.0f);
    if (def.radius != stick.Radius()) {
        // The component's own def is updated too, so that it stays equal to what the stick uses.
        input->def = def;
        stick.SetDef(def);
    }
    if (stick.Visible() && canvas) {
        const engine::ScreenPoint b = stick.BaseCentre(), k = stick.KnobPosition();
        Show(canvas->ScreenToCanvas({b.x, b.y}), canvas->ScreenToCanvas({k.x, k.y}), activeAlpha);
    } else {
        Show(restPosition, restPosition, showAtRest ? restAlpha : 0.0f);
    }
}

void JoystickView::Show(engine::Vec2 base, engine::Vec2 knob, float alpha) {
    if (engine::RectTransform* r = baseRect.Get()) r->anchoredPosition = base;
    if (engine::RectTransform* r = knobRect.Get()) r->anchoredPosition = knob;
    if (engine::UiImage* i = baseImage.Get()) i->color.a = alpha;
    if (engine::UiImage* i = knobImage.Get()) i->color.a = alpha;
}

} // namespace game
