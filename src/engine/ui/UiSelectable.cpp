/*
 * Turns the pointer flags and the focus held by UiSystem into one state, and that state into the
 * tint PrepareDraw hands to the target graphic. The state is worked out on each call, so a changed
 * flag or focus shows at the next draw.
 */
#include "engine/ui/UiSelectable.h"

#include "engine/ui/UiSystem.h"

namespace engine {

SelectionState UiSelectable::State() const {
    if (!interactable) return SelectionState::Disabled;
    // Needs both flags: sliding off while held drops the pressed look, and sliding back restores
    // it.
    if (m_down.value && m_inside.value) return SelectionState::Pressed;
    if (m_inside.value || HasFocus()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color UiSelectable::StateColor() const {
    switch (State()) {
    case SelectionState::Highlighted:
        return colors.highlighted;
    case SelectionState::Pressed:
        return colors.pressed;
    case SelectionState::Disabled:
        return colors.disabled;
    default:
        return colors.normal;
    }
}

bool UiSelectable::HasFocus() const {
    const UiSystem* ui = System();
    return ui && ui->Focused() == this;
}

// Registration is read before the base call, and both flags are cleared before the callback, which
// therefore sees IsPointerInside() as false.
void UiSelectable::OnDeactivate() {
    // Hover visuals the game set on enter would otherwise stick until the pointer comes back.
    const bool wasInside = m_inside.value && IsRegistered();
    m_inside.value = m_down.value = false;
    UiElement::OnDeactivate();
    if (wasInside && onPointerExit) onPointerExit();
}

void UiSelectable::PrepareDraw() {
    if (UiElement* graphic = targetGraphic.Get()) graphic->SetStateTint(StateColor());
}

void UiSelectable::OnPointerEnter() {
    m_inside.value = true;
    if (onPointerEnter) onPointerEnter();
}

void UiSelectable::OnPointerExit() {
    m_inside.value = false;
    if (onPointerExit) onPointerExit();
}

Color Desaturate(Color c) {
    const float grey = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    return {grey * 0.75f, grey * 0.75f, grey * 0.8f, c.a};
}

} // namespace engine
