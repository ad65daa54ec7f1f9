/*
 * Keeps a number within a range and shows it as a bar, either by driving another image or by
 * painting its own track and fill. Pointer presses and drags go through DragTo into SetValue, the
 * one path here that clamps and notifies. Both painters and the image take their fill length from
 * NormalizedValue and their colour from the gradient at that same point, so length and colour
 * agree.
 */
#include "engine/ui/UiSlider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiImage.h"
#include "engine/ui/UiPainter.h"

namespace engine {

float UiSlider::NormalizedValue() const {
    const float range = maxValue - minValue;
    // With a range of 0..50 a value of 20 gives 0.4. An empty or reversed range gives 0 instead of
    // dividing by zero, and the clamp covers values written straight to the field.
    return range > 0 ? math::Clamp01((value - minValue) / range) : 0.0f;
}

void UiSlider::SetValue(float v) {
    // std::clamp needs its low bound not above its high one, so an empty or reversed range settles
    // on minValue instead.
    const float clamped = maxValue > minValue ? std::clamp(v, minValue, maxValue) : minValue;
    if (clamped == value) return;
    value = clamped;
    if (onValueChanged) {
        // The copy keeps the running closure alive if the handler replaces onValueChanged or
        // destroys the slider; nothing of the slider is touched after the call.
        const std::function<void(float)> call = onValueChanged;
        call(value);
    }
}

void UiSlider::DragTo(Vec2 p) {
    if (!interactable) return;
    const RectF r = ScreenRect();
    if (r.w <= 0) return;
    // For a rect at x 100, 200 wide, and a range of 0..10, a pointer at 150 gives 2.5. Points past
    // either end give the end value, so a drag may leave the bar.
    SetValue(minValue + (maxValue - minValue) * math::Clamp01((p.x - r.x) / r.w));
}

void UiSlider::PrepareDraw() {
    if (UiImage* image = fillImage.Get()) {
        image->fillAmount = NormalizedValue();
        image->color = FillColor();
    }
}

void UiSlider::Draw(UiDrawContext& ctx, const RectF& rect) {
    if (fillImage || rect.w <= 0 || rect.h <= 0) return;
    if (UsesPixelShapes(style, ctx))
        DrawPixel(ctx, rect);
    else
        DrawSmooth(ctx, rect);
}

void UiSlider::DrawSmooth(UiDrawContext& ctx, const RectF& rect) {
    const float s = ctx.scale;
    const float radius = rect.h * 0.5f;
    const Color tint = StateTint();
    ctx.painter.Shadow({rect.x, rect.y + 2 * s, rect.w, rect.h}, radius, 6 * s, ctx.theme.shadowColor);
    ctx.painter.FillRoundedRect(rect, radius, ClampColor(Modulate(trackColor, tint)));
    const float n = NormalizedValue();
    const float inset = std::clamp(rect.h * 0.16f, 1.0f, 4.0f * s);
    const RectF inner{rect.x + inset, rect.y + inset, rect.w - 2 * inset, rect.h - 2 * inset};
    if (n > 0 && inner.w > 0 && inner.h > 0) {
        // The fill is drawn at full length and cut by the clip, so its left cap keeps its shape at
        // small values and the gloss does not squeeze as the bar empties.
        const RectF clip{inner.x, inner.y, inner.w * n, inner.h};
        ctx.painter.SetClip(&clip);
        const Color fill = ClampColor(Modulate(FillColor(), tint));
        ctx.painter.FillRoundedRect(inner, inner.h * 0.5f, Mix(fill, Color{1, 1, 1, fill.a}, 0.18f),
                                    Mix(fill, Color{0, 0, 0, fill.a}, 0.25f));
        const RectF gloss{inner.x + inner.h * 0.3f, inner.y + inner.h * 0.12f, inner.w - inner.h * 0.6f,
                          inner.h * 0.32f};
        ctx.painter.FillRoundedRect(gloss, gloss.h * 0.5f, {1, 1, 1, 0.28f * fill.a},
                                    {1, 1, 1, 0.06f * fill.a});
        // The clip must go before the border is stroked, or the border would be cut to the filled
        // part.
        ctx.painter.SetClip(nullptr);
    }
    ctx.painter.StrokeRoundedRect(rect, radius, std::max(2.0f * s, 1.0f),
                                  ClampColor(Modulate(ctx.theme.trackBorder, tint)));
}

// The smooth look's layers (drop shadow, border, track, shaded fill) as whole-pixel rects.
void UiSlider::DrawPixel(UiDrawContext& ctx, const RectF& rect) {
    UiPainter& p = ctx.painter;
    const float s = ctx.scale;
    const Color tint = StateTint();
    const RectF r = SnapToPixels(rect);
    const auto inset = [&r](float k) { return RectF{r.x + k, r.y + k, r.w - 2 * k, r.h - 2 * k}; };
    const float border = std::max(std::round(1.5f * s), 1.0f);
    const float drop = std::max(std::round(2.0f * s), 1.0f);
    // Painted back to front: each pill covers the one before, leaving the border colour visible
    // only as a rim of `border` pixels.
    p.QueuePixelPill({r.x, r.y + drop, r.w, r.h}, ctx.theme.shadowColor);
    p.QueuePixelPill(r, ClampColor(Modulate(ctx.theme.trackBorder, tint)));
    p.QueuePixelPill(inset(border), ClampColor(Modulate(trackColor, tint)));
    // At least one pixel of track stays between border and fill. A bar 20 high at scale 1 has a
    // border of 2 and a wanted inset of 3.2, rounded to 3, so the result is 3.
    const RectF inner = inset(std::max(border + 1.0f, std::round(std::clamp(r.h * 0.16f, 1.0f, 4.0f * s))));
    const float n = NormalizedValue();
    if (n > 0 && inner.w > 0 && inner.h > 0) {
        const float right = inner.x + std::max(std::round(inner.w * n), 1.0f); // any health shows
        const Color fill = ClampColor(Modulate(FillColor(), tint));
        const float cap = p.QueuePixelPill(inner, Mix(fill, Color{0, 0, 0, fill.a}, 0.08f), right);
        // A lit top row and a shaded bottom row over the full-height middle.
        const float left = inner.x + cap, end = std::min(right, inner.x + inner.w - cap);
        if (inner.h >= 3 && end > left) {
            const float lit = std::max(std::round(inner.h * 0.3f), 1.0f);
            const float shade = std::max(std::round(inner.h * 0.2f), 1.0f);
            p.QueueRect({left, inner.y, end - left, lit}, Mix(fill, Color{1, 1, 1, fill.a}, 0.3f));
            p.QueueRect({left, inner.y + inner.h - shade, end - left, shade},
                        Mix(fill, Color{0, 0, 0, fill.a}, 0.3f));
        }
    }
    p.Submit();
}

} // namespace engine
