#pragma once
// A button bound to an operation. Without a target graphic it draws the theme's raised button:
// a shaded face over a darker lip, sinking when pressed, greyed when not interactable.

#include <string>

#include "engine/ui/UiSelectable.h"

namespace engine {

class UiButton : public Behaviour<UiButton, UiSelectable> {
  public:
    /// Called on click (down and up on the button) and on submit while focused. The closure is copied
    /// as it is into copies of the object: bind to a copy's own components in their OnCreate, or use
    /// `target` + `operation`, which follow the copy.
    std::function<void()> onClick;
    /// A persistent binding: `target->CallOperation(operation)` on click, before `onClick`.
    Ref<Component> target;
    std::string operation;

    /// Caption drawn centred on the button (may be empty, e.g. when a child UiText is the label).
    std::string label;
    int fontSize = kDefaultTheme.buttonFontSize;
    Color labelColor = kDefaultTheme.textColor;
    /// Face colour of the built-in look.
    Color color = kDefaultTheme.buttonColor;

    /// Runs the bound operations as a click would; nothing when not interactable or not live.
    void Click();

    void OnPointerClick() override { Click(); }
    void OnSubmit() override { Click(); }
    void Draw(UiDrawContext& ctx, const RectF& rect) override;
};

/// The theme's raised button face in `rect` for a state; returns the face rect (for a caption).
RectF DrawButtonFace(UiDrawContext& ctx, const RectF& rect, Color base, SelectionState state, Color tint);

} // namespace engine
