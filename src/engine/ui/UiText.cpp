/*
 * Turns a label's text, colours and reference-pixel sizes into a TextStyle and an anchor point,
 * then hands both to the renderer's TextRenderer. UiText::Draw works from the widget's own fields,
 * with outline, shadow, wrapping and shrinking optional; DrawLabel is the one-line form for other
 * widgets, with outline and shadow always on and text that is too wide always shrunk. Both scale
 * the sizes first and measure afterwards, because the width to fit is that of the scaled text with
 * its outline.
 */
#include "engine/ui/UiText.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"

namespace engine {

void UiText::Draw(UiDrawContext& ctx, const RectF& rect) {
    if (text.empty() || rect.w <= 0) return;
    const Color tint = ClampColor(Modulate(color, StateTint()));
    if (tint.a <= 0.0f) return;
    TextRenderer& fonts = ctx.renderer.Text();
    TextStyle style;
    // Whole pixels, at least 4: size 24 at scale 1.5 gives 36, while at scale 0.1 it rounds to 2
    // and is lifted to 4.
    style.size = std::max(static_cast<int>(std::lround(fontSize * ctx.scale)), 4);
    style.bold = bold;
    style.color = tint;
    style.align = alignment;
    if (outline > 0) {
        style.outline = std::max(static_cast<int>(std::lround(outline * ctx.scale)), 1);
        // Multiplying by the tint's alpha makes the outline fade together with the glyphs; the
        // shadow below does the same.
        style.outlineColor = {outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * tint.a};
    }
    if (shadow) {
        const float drop = std::max(std::round(2.0f * ctx.scale), 1.0f);
        style.shadowOffset = {0, drop};
        style.shadowColor = {0, 0, 0, 0.45f * tint.a};
    }
    if (wrap) style.wrapWidth = static_cast<int>(rect.w);
    if (shrinkToFit && !wrap) {
        // The outline sticks out on both sides, so it counts twice; style.outline has to be
        // settled before this.
        const float width = fonts.Measure(text, style.size, bold).x + 2.0f * style.outline;
        // Rounds down so the text errs on the narrow side: size 36 measuring 300 in a rect 200
        // wide becomes 24. The minimum of 4 wins over fitting.
        if (width > rect.w && width > 0)
            style.size = std::max(static_cast<int>(std::floor(style.size * rect.w / width)), 4);
    }
    Vec2 at{rect.x, rect.y};
    if (alignment == TextAlign::Center)
        at.x += rect.w * 0.5f;
    else if (alignment == TextAlign::Right)
        at.x += rect.w;
    switch (verticalAlignment) {
    case VerticalAlign::Top:
        style.anchorY = 0.0f;
        break;
    case VerticalAlign::Middle:
        // anchorY and the y offset must change together: the middle of the text lands on the
        // middle of the rect.
        style.anchorY = 0.5f, at.y += rect.h * 0.5f;
        break;
    case VerticalAlign::Bottom:
        style.anchorY = 1.0f, at.y += rect.h;
        break;
    }
    fonts.Draw(ctx.renderer.Sdl(), text, at, style);
}

void DrawLabel(UiDrawContext& ctx, std::string_view text, const RectF& rect, int fontSize, Color color,
               TextAlign align, bool bold) {
    if (text.empty() || rect.w <= 0) return;
    TextStyle style;
    style.size = std::max(static_cast<int>(std::lround(fontSize * ctx.scale)), 4);
    style.bold = bold;
    style.color = ClampColor(color);
    style.align = align;
    style.anchorY = 0.5f;
    style.outline = std::max(static_cast<int>(std::lround(ctx.theme.outline * ctx.scale)), 1);
    // Only the theme outline's RGB is used; its alpha comes from the text colour.
    style.outlineColor = {ctx.theme.textOutline.r, ctx.theme.textOutline.g, ctx.theme.textOutline.b,
                          style.color.a};
    style.shadowOffset = {0, std::max(std::round(2.0f * ctx.scale), 1.0f)};
    style.shadowColor = {0, 0, 0, 0.45f * style.color.a};
    TextRenderer& fonts = ctx.renderer.Text();
    const float width = fonts.Measure(text, style.size, bold).x + 2.0f * style.outline;
    if (width > rect.w && width > 0)
        style.size = std::max(static_cast<int>(std::floor(style.size * rect.w / width)), 4);
    Vec2 at{rect.x, rect.y + rect.h * 0.5f};
    if (align == TextAlign::Center)
        at.x += rect.w * 0.5f;
    else if (align == TextAlign::Right)
        at.x += rect.w;
    fonts.Draw(ctx.renderer.Sdl(), text, at, style);
}

} // namespace engine
