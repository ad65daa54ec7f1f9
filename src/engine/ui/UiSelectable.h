#pragma once
// Base of the widgets the player operates: pointer states, tints per state, keyboard/gamepad focus.

#include <functional>

#include "engine/ui/UiElement.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Disabled };

class UiSelectable : public UiElement {
  public:
    UiSelectable() { raycastTarget = true; }

    /// Off: no clicks, no focus, drawn in the disabled tint. Still blocks the pointer.
    bool interactable = true;
    /// Tints per state, multiplied into `targetGraphic` (or the built-in look).
    ColorBlock colors = kDefaultTheme.tints;
    /// The graphic the state tint goes to; empty = the widget's own look.
    Ref<UiElement> targetGraphic;
    /// Called when the pointer comes over / leaves this widget (whether or not it is interactable);
    /// a hovered widget that is disabled or deactivated gets its exit call then. Closures are copied
    /// as they are into copies of the object.
    std::function<void()> onPointerEnter;
    std::function<void()> onPointerExit;

    SelectionState State() const;
    Color StateColor() const;
    bool IsPointerInside() const { return m_inside.value; }
    bool IsPointerDown() const { return m_down.value; }
    /// Focused through the keyboard or a gamepad (the focus ring shows).
    bool HasFocus() const;
    /// Interactable, enabled and on an active object.
    bool IsInteractable() const { return interactable && IsRegistered(); }

    /// Enter / pad A on the focused widget.
    virtual void OnSubmit() {}

    void OnDeactivate() override;
    void PrepareDraw() override;
    bool HandlesPointer() const override { return true; }
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void OnPointerDown(Vec2) override { m_down.value = true; }
    void OnPointerUp(Vec2) override { m_down.value = false; }

  private:
    Runtime<bool> m_inside;
    Runtime<bool> m_down;
};

/// Grey, darker version of a colour for a disabled widget's own look.
Color Desaturate(Color c);

} // namespace engine
