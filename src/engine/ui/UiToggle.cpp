/*
 * Holds an on/off value, mirrors it onto an optional checkmark entity and paints the box, tick and
 * label. Clicks and submits pass through OnPointerClick to SetIsOn, which stores the value, syncs
 * the checkmark and only then calls the listener. Writing isOn directly shows in the next Draw but
 * reaches the checkmark only at a later sync.
 */
#include "engine/ui/UiToggle.h"

#include <algorithm>

#include "engine/ui/UiPainter.h"
#include "engine/ui/UiText.h"

namespace engine {

void UiToggle::OnActivate() {
    UiSelectable::OnActivate();
    // isOn may have been written before activation, so the checkmark is brought in line here.
    SyncCheckmark();
}

void UiToggle::SyncCheckmark() {
    if (Entity* mark = checkmark.Get())
        if (mark->IsSelfActive() != isOn) mark->Activate(isOn);
}

void UiToggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    SyncCheckmark();
}

void UiToggle::SetIsOn(bool on) {
    // Setting the current value ends here, so a listener that sets the same value again does not
    // recurse.
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    if (onValueChanged) {
        // The copy keeps the callable alive if the listener replaces or clears onValueChanged
        // while running.
        const std::function<void(bool)> call = onValueChanged;
        call(on);
    }
}

void UiToggle::OnPointerClick() {
    if (IsInteractable()) SetIsOn(!isOn);
}

void UiToggle::Draw(UiDrawContext& ctx, const RectF& rect) {
    const float s = ctx.scale;
    const SelectionState state = State();
    const Color tint = StateColor();
    float textLeft = rect.x;
    if (drawBox && !targetGraphic) {
        const float side = std::min(rect.h, rect.w);
        // A square as large as the rect allows, centred vertically: a 40 by 60 rect gives side 40,
        // starting 10 below the top.
        const RectF box{rect.x, rect.y + (rect.h - side) * 0.5f, side, side};
        const float radius = ctx.theme.fieldRadius * s;
        const bool disabled = state == SelectionState::Disabled;
        Color fill = isOn ? ctx.theme.toggleOn : ctx.theme.fieldColor;
        Color border = isOn ? Mix(ctx.theme.toggleOn, Color::White(), 0.35f) : ctx.theme.fieldBorder;
        // Disabled colours are desaturated instead of multiplied by the state tint.
        if (disabled)
            fill = Desaturate(fill), border = Desaturate(border);
        else
            fill = ClampColor(Modulate(fill, tint)), border = ClampColor(Modulate(border, tint));
        ctx.painter.Shadow({box.x, box.y + 2 * s, box.w, box.h}, radius, 6 * s, ctx.theme.shadowColor);
        ctx.painter.FillRoundedRect(box, radius, Mix(fill, Color::White(), 0.12f),
                                    Mix(fill, Color::Black(), 0.18f));
        ctx.painter.StrokeRoundedRect(box, radius, std::max(2.0f * s, 1.0f), border);
        if (isOn) {
            // Maps fractions of the box to pixels, so the tick grows with it: in a 40 px box,
            // (0.44, 0.70) lies 17.6 right and 28 down.
            const auto at = [&](float fx, float fy) { return Vec2{box.x + box.w * fx, box.y + box.h * fy}; };
            const float width = std::max(box.w * 0.13f, 2.0f);
            const Color mark = disabled ? Color{0.8f, 0.8f, 0.8f, 1} : Color::White();
            const Color dark{0, 0, 0, 0.25f};
            const Vec2 drop{0, std::max(1.5f * s, 1.0f)};
            ctx.painter.Line(at(0.26f, 0.52f) + drop, at(0.44f, 0.70f) + drop, width, dark);
            ctx.painter.Line(at(0.44f, 0.70f) + drop, at(0.76f, 0.30f) + drop, width, dark);
            ctx.painter.Line(at(0.26f, 0.52f), at(0.44f, 0.70f), width, mark);
            ctx.painter.Line(at(0.44f, 0.70f), at(0.76f, 0.30f), width, mark);
            // With a radius of half its side this square is a dot, filling the corner where the
            // two strokes meet.
            ctx.painter.FillRoundedRect(
                {at(0.44f, 0.70f).x - width * 0.5f, at(0.44f, 0.70f).y - width * 0.5f, width, width},
                width * 0.5f, mark);
        }
        textLeft = box.x + box.w + 12.0f * s;
    }
    if (label.empty()) return;
    Color text = labelColor;
    if (state == SelectionState::Disabled) text = {text.r * 0.7f, text.g * 0.7f, text.b * 0.72f, text.a};
    // The label gets what the box leaves. In a 40 by 40 rect at scale 1 that is 40 - 52 = -12, and
    // DrawLabel draws nothing for such a width.
    DrawLabel(ctx, label, {textLeft, rect.y, rect.x + rect.w - textLeft, rect.h}, fontSize, text,
              TextAlign::Left, false);
}

} // namespace engine
