/*
 * Draws a solid panel, a bar or an atlas look into a rect given in window pixels. A look, set by
 * id or by name, goes through DrawLook; a solid shape goes to DrawPixelShape when its style and
 * canvas ask for whole pixels, and otherwise to the painter's smooth shapes. The look and smooth
 * paths cut a partial fill with the painter's clip, while the pixel path trims its own rects and
 * leaves the clip alone. Style sizes are multiplied by the context's scale before use.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/ui/UiPainter.h"

namespace engine {

void ShadeColors(Color base, float amount, Color& top, Color& bottom) {
    amount = math::Clamp01(amount);
    // White and black take the base's alpha, so shading leaves transparency alone. An amount of
    // 0.5 gives mix weights of 0.11 for the top and 0.14 for the bottom.
    top = Mix(base, Color{1, 1, 1, base.a}, 0.22f * amount);
    bottom = Mix(base, Color{0, 0, 0, base.a}, 0.28f * amount);
}

void UiImage::ApplyPanelStyle(const UiTheme& theme) {
    color = theme.panelColor;
    cornerRadius = theme.panelRadius;
    borderWidth = theme.borderWidth;
    borderColor = theme.panelBorder;
    shading = 0.6f;
    dropShadow = true;
}

void UiImage::Draw(UiDrawContext& ctx, const RectF& rect) {
    const float fill = math::Clamp01(fillAmount);
    if (fill <= 0.0f || rect.w <= 0 || rect.h <= 0) return;
    const Color tint = ClampColor(Modulate(color, StateTint()));
    if (tint.a <= 0.0f) return;
    if (look == kNoLook && lookName.empty() && UsesPixelShapes(style, ctx)) {
        DrawPixelShape(ctx, rect, tint, fill);
        return;
    }
    const bool clipped = fill < 1.0f;
    if (clipped) {
        const RectF clip{rect.x, rect.y, rect.w * fill, rect.h};
        ctx.painter.SetClip(&clip);
    }
    if (look != kNoLook || !lookName.empty()) {
        DrawLook(ctx, rect, tint);
    } else {
        const float s = ctx.scale;
        const float radius = cornerRadius * s;
        if (dropShadow) {
            const RectF shadowRect{rect.x, rect.y + ctx.theme.shadowOffset * s, rect.w, rect.h};
            const Color shadow = ctx.theme.shadowColor;
            // The shadow's alpha follows the tint's, so a fading image takes its shadow with it.
            ctx.painter.Shadow(shadowRect, radius, ctx.theme.shadowBlur * s,
                               {shadow.r, shadow.g, shadow.b, shadow.a * tint.a});
        }
        Color top, bottom;
        ShadeColors(tint, shading, top, bottom);
        if (radius <= 0.0f && shading <= 0.0f)
            ctx.painter.FillRect(rect, tint);
        else
            ctx.painter.FillRoundedRect(rect, radius, top, bottom);
        if (borderWidth > 0.0f) {
            const Color border = ClampColor(Modulate(borderColor, StateTint()));
            ctx.painter.StrokeRoundedRect(rect, radius, std::max(borderWidth * s, 1.0f), border);
        }
    }
    // The clip is renderer state that outlives this call; left set, it would cut whatever draws
    // next.
    if (clipped) ctx.painter.SetClip(nullptr);
}

// The smooth shape's layers with hard edges: shadow, border, fill, then a lit top and shaded bottom.
void UiImage::DrawPixelShape(UiDrawContext& ctx, const RectF& rect, Color tint, float fill) {
    UiPainter& p = ctx.painter;
    const float s = ctx.scale;
    const RectF r = SnapToPixels(rect);
    const float radius = std::round(cornerRadius * s);
    // A fill above zero keeps at least one pixel: width 40 at 0.01 rounds to 0 and is raised to 1.
    const float right = fill < 1.0f ? r.x + std::max(std::round(r.w * fill), 1.0f) : r.x + r.w;
    if (dropShadow) {
        const Color shadow = ctx.theme.shadowColor;
        const float drop = std::max(std::round(ctx.theme.shadowOffset * s), 1.0f);
        p.QueuePixelRoundedRect({r.x, r.y + drop, r.w, r.h}, radius,
                                {shadow.r, shadow.g, shadow.b, shadow.a * tint.a}, right);
    }
    RectF body = r;
    if (borderWidth > 0.0f) {
        const float width = std::max(std::round(borderWidth * s), 1.0f);
        // The border is a full shape that the inset body then covers, leaving a ring.
        p.QueuePixelRoundedRect(r, radius, ClampColor(Modulate(borderColor, StateTint())), right);
        body = {r.x + width, r.y + width, r.w - 2 * width, r.h - 2 * width};
    }
    Color top, bottom;
    ShadeColors(tint, shading, top, bottom);
    // The inner corner loses the border's width, so a radius of 6 with a border of 2 gives the
    // body a radius of 4.
    const float bodyRadius = std::max(radius - (body.x - r.x), 0.0f);
    const float cap = p.QueuePixelRoundedRect(body, bodyRadius, Mix(top, bottom, 0.5f), right);
    // The bands cover only the full-height middle; starting at the body's edge they would stick
    // out past the stepped corners.
    const float left = body.x + cap, end = std::min(right, body.x + body.w - cap);
    if (shading > 0.0f && body.h >= 4 && end > left) {
        const float band = std::max(std::round(body.h * 0.25f), 1.0f);
        p.QueueRect({left, body.y, end - left, band}, top);
        p.QueueRect({left, body.y + body.h - band, end - left, band}, bottom);
    }
    p.Submit();
}

void UiImage::DrawLook(UiDrawContext& ctx, const RectF& rect, Color tint) {
    TextureAtlas* atlas = ctx.renderer.Atlas();
    if (!atlas) return;
    LookId id = look;
    if (id == kNoLook) {
        // The atlas is searched again only when the name differs from the last one resolved. The
        // stored name starts empty, and Draw comes here without an id only for a non-empty name,
        // so the first draw does the search.
        if (m_resolvedName.value != lookName) {
            m_resolvedLook.value = atlas->Find(lookName); // warns once when missing
            m_resolvedName.value = lookName;
        }
        id = m_resolvedLook.value;
    }
    const LookInfo& info = atlas->Info(id);
    SDL_Texture* texture = info.page >= 0 ? atlas->Texture(info.page) : nullptr;
    if (!texture || info.source.w <= 0 || info.source.h <= 0) return;
    RectF dst = rect;
    if (preserveAspect) {
        const float aspect = static_cast<float>(info.source.w) / static_cast<float>(info.source.h);
        // The width is the largest that fits both ways: a 2:1 look in a 100 by 100 rect becomes
        // 100 by 50, placed 25 px down.
        const float w = std::min(rect.w, rect.h * aspect), h = w / aspect;
        dst = {rect.x + (rect.w - w) * 0.5f, rect.y + (rect.h - h) * 0.5f, w, h};
    }
    ctx.painter.Texture(texture, {info.u0, info.v0, info.u1 - info.u0, info.v1 - info.v0}, dst, tint);
}

} // namespace engine
