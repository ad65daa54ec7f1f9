#pragma once
// A coloured rectangle, a rounded panel or an atlas look, optionally filled from the left (bars).
// Solid shapes draw smooth or in whole pixels (see ShapeStyle); atlas looks are unaffected.

#include <string>

#include "engine/render/TextureAtlas.h"
#include "engine/ui/UiElement.h"

namespace engine {

class UiImage : public Behaviour<UiImage, UiElement> {
  public:
    UiImage() { raycastTarget = true; }

    Color color = Color::White();
    /// Atlas look drawn tinted by `color`; kNoLook draws the solid shape.
    LookId look = kNoLook;
    /// Look by name, resolved against the renderer's atlas on first draw when `look` is unset.
    std::string lookName;
    /// Keeps a look's proportions, centred in the rect.
    bool preserveAspect = false;
    /// 0..1 of the width drawn, from the left edge (bars). Clips the shape; 1 draws it whole.
    float fillAmount = 1.0f;

    // Solid shape style, reference px.
    float cornerRadius = 0.0f;
    float borderWidth = 0.0f;
    Color borderColor = kDefaultTheme.panelBorder;
    /// 0 flat; up to 1 lightens the top and darkens the bottom of the fill.
    float shading = 0.0f;
    bool dropShadow = false;
    /// Smooth or whole-pixel solid shape; Auto picks whole pixels on world-space canvases.
    ShapeStyle style = ShapeStyle::Auto;

    /// Turns this image into the theme's panel: colour, radius, border, shading and shadow.
    void ApplyPanelStyle(const UiTheme& theme = kDefaultTheme);

    void Draw(UiDrawContext& ctx, const RectF& rect) override;

  private:
    void DrawLook(UiDrawContext& ctx, const RectF& rect, Color tint);
    void DrawPixelShape(UiDrawContext& ctx, const RectF& rect, Color tint, float fill);
    Runtime<LookId> m_resolvedLook{kNoLook};
    Runtime<std::string> m_resolvedName;
};

/// The top and bottom colours of a fill shaded by `amount` (0..1).
void ShadeColors(Color base, float amount, Color& top, Color& bottom);

} // namespace engine
