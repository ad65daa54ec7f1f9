#pragma once
// A label: one string drawn through the renderer's TextRenderer, aligned inside its rect.

#include <string>

#include "engine/render/TextRenderer.h"
#include "engine/ui/UiElement.h"

namespace engine {

enum class VerticalAlign { Top, Middle, Bottom };

class UiText : public Behaviour<UiText, UiElement> {
  public:
    std::string text;
    /// Reference px.
    int fontSize = kDefaultTheme.bodyFontSize;
    Color color = kDefaultTheme.textColor;
    TextAlign alignment = TextAlign::Center;
    VerticalAlign verticalAlignment = VerticalAlign::Middle;
    bool bold = false;
    /// Reference px of outline around the glyphs; 0 = none.
    int outline = kDefaultTheme.outline;
    Color outlineColor = kDefaultTheme.textOutline;
    /// A soft drop shadow under the glyphs.
    bool shadow = true;
    /// Breaks lines at the rect's width.
    bool wrap = false;
    /// Shrinks the font (never grows it) until a single line fits the rect's width.
    bool shrinkToFit = false;

    void Draw(UiDrawContext& ctx, const RectF& rect) override;
};

/// A widget's own one-line caption in the theme's text style (outline and shadow), vertically centred
/// in `rect`, `fontSize` in reference px, shrunk to fit the width.
void DrawLabel(UiDrawContext& ctx, std::string_view text, const RectF& rect, int fontSize, Color color,
               TextAlign align, bool bold = true);

} // namespace engine
