/*
 * Runs a button's click and draws its face and caption. Pointer clicks and submits both end in
 * Click, which calls the named operation on the target first and the closure after it. Draw places
 * the caption in the rect that DrawButtonFace returns, so the text sinks with the pressed face;
 * when a target graphic is set, the built-in face is skipped and the caption uses the whole rect.
 */
#include "engine/ui/UiButton.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"
#include "engine/ui/UiText.h"

namespace engine {

namespace {

Color Darker(Color c, float k) {
    return {c.r * k, c.g * k, c.b * k, c.a};
}

} // namespace

void UiButton::Click() {
    // Tested once per click, so an operation that disables the button does not stop onClick from
    // following it.
    if (!IsInteractable()) return;
    if (!operation.empty()) {
        if (Component* t = target.Get()) {
            if (!t->CallOperation(operation))
                log::WarnOnce("ui-op-" + operation,
                              "button '" + entity().name + "': no operation '" + operation + "'");
        }
    }
    // A callback may rebind onClick; run a copy so the closure outlives its own call.
    if (onClick) {
        const std::function<void()> call = onClick;
        call();
    }
}

RectF DrawButtonFace(UiDrawContext& ctx, const RectF& rect, Color base, SelectionState state, Color tint) {
    const float s = ctx.scale;
    const float radius = ctx.theme.buttonRadius * s;
    // Capped at a quarter of the height so that a very low button still has most of its area as
    // face.
    const float depth = std::min(ctx.theme.buttonDepth * s, rect.h * 0.25f);
    const bool pressed = state == SelectionState::Pressed;
    Color face = state == SelectionState::Disabled ? Desaturate(base) : ClampColor(Modulate(base, tint));
    // Applied to every state, so a disabled button, which ignores the tint's colour, still fades
    // with its alpha.
    face.a *= tint.a;
    const Color lip = Darker(face, 0.58f);
    const float sink = pressed ? depth * 0.7f : 0.0f;
    // Both rects move down by the sink, but the body also shrinks by it, so its bottom edge stays
    // put. With height 40 and depth 4, pressing sinks the face by 2.8 and leaves 1.2 of the lip
    // visible.
    const RectF top{rect.x, rect.y + sink, rect.w, rect.h - depth};
    const RectF body{rect.x, rect.y + sink, rect.w, rect.h - sink};

    const Color shadow = ctx.theme.shadowColor;
    // The offset shrinks when pressed, as if the button were nearer the surface, and the shadow's
    // alpha follows the face so that both fade together.
    ctx.painter.Shadow({body.x, body.y + (pressed ? 1.0f : 3.0f) * s, body.w, body.h}, radius,
                       (pressed ? 4.0f : 8.0f) * s, {shadow.r, shadow.g, shadow.b, shadow.a * face.a});
    ctx.painter.FillRoundedRect(body, radius, lip);
    Color faceTop, faceBottom;
    ShadeColors(face, 0.9f, faceTop, faceBottom);
    ctx.painter.FillRoundedRect(top, radius, faceTop, faceBottom);
    // A soft gloss across the upper part of the face.
    const float inset = 3.0f * s;
    const RectF gloss{top.x + inset, top.y + inset * 0.7f, top.w - 2 * inset, top.h * 0.42f};
    // The radius shrinks by the inset to keep the gloss corners in line with the face's, and stops
    // at 0 for nearly square corners.
    ctx.painter.FillRoundedRect(gloss, std::max(radius - inset, 0.0f), {1, 1, 1, 0.20f * face.a},
                                {1, 1, 1, 0.03f * face.a});
    ctx.painter.StrokeRoundedRect(body, radius, std::max(1.5f * s, 1.0f), Darker(lip, 0.7f));
    return top;
}

void UiButton::Draw(UiDrawContext& ctx, const RectF& rect) {
    const SelectionState state = State();
    RectF face = rect;
    if (!targetGraphic) face = DrawButtonFace(ctx, rect, color, state, StateColor());
    if (label.empty()) return;
    Color text = labelColor;
    if (state == SelectionState::Disabled) text = {text.r * 0.75f, text.g * 0.75f, text.b * 0.78f, text.a};
    // Side margins for a wide button; a small square one keeps most of its face for the glyph.
    const float pad = std::min(10.0f * ctx.scale, face.w * 0.1f);
    DrawLabel(ctx, label, {face.x + pad, face.y, face.w - 2 * pad, face.h}, fontSize, text,
              TextAlign::Center);
}

} // namespace engine
