#pragma once
// A bar showing value in minValue..maxValue (health, experience, timers). The fill colour comes from
// a gradient over the normalized value. With `fillImage` set the slider drives that image's fill
// amount and colour; otherwise it draws the theme's pill-shaped track and fill itself, smooth or in
// whole pixels (see ShapeStyle). Non-interactive by default; when interactable, pressing or dragging
// on it sets the value.

#include <functional>

#include "engine/ui/Gradient.h"
#include "engine/ui/UiElement.h"

namespace engine {

class UiImage;

class UiSlider : public Behaviour<UiSlider, UiElement> {
  public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    /// Writing the field changes it silently; SetValue clamps and notifies.
    float value = 1.0f;
    Gradient fillGradient = Gradient::Solid(kDefaultTheme.accent);
    /// Optional image the slider fills (fillAmount) and colours; it draws itself.
    Ref<UiImage> fillImage;
    Color trackColor = kDefaultTheme.trackColor;
    /// Look of the built-in bar (not of a fill image).
    ShapeStyle style = ShapeStyle::Auto;
    bool interactable = false;
    std::function<void(float)> onValueChanged;

    /// value mapped to 0..1 (0 when the range is empty).
    float NormalizedValue() const;
    Color FillColor() const { return fillGradient.Evaluate(NormalizedValue()); }
    /// Clamps to the range; notifies when the value changed.
    void SetValue(float v);

    /// Pushes the value into `fillImage`; runs before every draw.
    void PrepareDraw() override;
    void Draw(UiDrawContext& ctx, const RectF& rect) override;
    bool IsRaycastTarget() const override { return raycastTarget || interactable; }
    bool HandlesPointer() const override { return interactable; }
    void OnPointerDown(Vec2 p) override { DragTo(p); }
    void OnPointerDrag(Vec2 p) override { DragTo(p); }

  private:
    void DragTo(Vec2 windowPoint);
    void DrawSmooth(UiDrawContext& ctx, const RectF& rect);
    void DrawPixel(UiDrawContext& ctx, const RectF& rect);
};

} // namespace engine
