// UiSystem: pointer dispatch and keyboard / gamepad focus.
#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiDropdown.h"
#include "engine/ui/UiSelectable.h"
#include "engine/ui/UiSystem.h"

namespace engine {

namespace {

Vec2 Centre(const RectF& r) {
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
}

} // namespace

// Cameras and window size come first because the rects that RebuildOrder computes depend on them.
// The pointer goes before navigation, so a press clears the focus before arrow keys move it.
// Without an input only the cameras are updated.
void UiSystem::BeginFrame(World&) {
    UpdateWorldCameras();
    if (!m_input) return;
    SetScreenSize({static_cast<float>(m_input->WindowWidth()), static_cast<float>(m_input->WindowHeight())});
    RebuildOrder();
    HandlePointer();
    // Pointer callbacks may have added or removed widgets, and navigation walks m_order.
    if (m_orderDirty) RebuildOrder();
    HandleNavigation();
}

// A canvas that opens focused picks its first widget at the end of the frame that showed it: widgets
// laid out by components (a row of cards) have their places only by then.
void UiSystem::EndFrame(World&) {
    if (!m_focusFirstOn) return;
    RebuildOrder();
    if (TopNavigableCanvas() == m_focusFirstOn) {
        m_focused = nullptr;
        MoveFocus(m_focusFirstOn, 0, 0);
    }
    m_focusFirstOn = nullptr;
}

void UiSystem::SetHovered(UiElement* element) {
    if (element == m_hovered) return;
    if (UiElement* old = m_hovered) {
        // Cleared before the exit call so that code run by it no longer sees the old hover. That
        // code may also unregister the new widget, hence the test below.
        m_hovered = nullptr;
        old->OnPointerExit();
    }
    if (element && element->IsRegistered()) {
        m_hovered = element;
        element->OnPointerEnter();
    }
}

void UiSystem::HandlePointer() {
    const PointerState& p = m_input->Pointer();
    Vec2 pos{p.position.x, p.position.y};
    // A finger that has lifted is not hovering anything; a mouse always is somewhere. The pointer
    // has no source until the first press, so a mouse that only moved is read directly.
    bool present = p.source == PointerSource::Mouse || p.down || p.pressed || p.released;
    if (p.source == PointerSource::None) {
        const ScreenPoint mouse = m_input->MousePosition();
        m_mouseSeen = m_mouseSeen || mouse.x != 0 || mouse.y != 0;
        pos = {mouse.x, mouse.y};
        present = m_mouseSeen;
    }
    if (m_dropdown) {
        HandleDropdownPointer(pos, present);
        return;
    }
    if (present) PlaceEntries();
    UiElement* hit = present ? HitTest(pos) : nullptr;
    m_pointerOverUi = hit != nullptr;
    UiElement* handler = hit ? HandlerFor(hit) : nullptr;
    SetHovered(handler);
    if (p.pressed) {
        m_focused = nullptr;
        m_pressed = handler && handler->IsRegistered() ? handler : nullptr;
        if (m_pressed) m_pressed->OnPointerDown(pos);
    } else if (m_pressed && (p.down || p.released)) {
        m_pressed->OnPointerDrag(pos); // the release frame still brings the last position
    }
    if (p.released) {
        UiElement* pressed = m_pressed;
        m_pressed = nullptr;
        if (!pressed) return;
        pressed->OnPointerUp(pos);
        if (pressed == handler && pressed->IsRegistered()) pressed->OnPointerClick();
    }
}

void UiSystem::HandleDropdownPointer(Vec2 pos, bool present) {
    UiDropdown* d = m_dropdown;
    SetHovered(nullptr);
    m_pressed = nullptr;
    m_pointerOverUi = true; // the open list shields everything under it
    // The exit callback in SetHovered may have closed or replaced the list, so d is compared again
    // before use.
    if (!present || m_dropdown != d) return;
    const PointerState& p = m_input->Pointer();
    const int row = d->RowAt(pos);
    const bool moved = pos.x != m_lastPointer.x || pos.y != m_lastPointer.y;
    m_lastPointer = pos;
    // A resting pointer leaves the highlight alone, so the arrow keys can move it away from the
    // row under the mouse.
    if (row >= 0 && (moved || p.pressed)) d->SetHighlight(row);
    // A press outside only closes the list; HandlePointer has already handed this frame over, so
    // nothing beneath receives it.
    if (p.pressed && row < 0) {
        d->Hide();
        return;
    }
    if (p.released && row >= 0) d->Choose(row);
}

// ---- focus ----

// Every key press of the frame counts (quick taps inside one frame each move a step); arrows and WASD.
void UiSystem::NavigationEdges(int& dx, int& dy) {
    const Input& in = *m_input;
    const auto presses = [&](Key a, Key b) { return in.KeyPressCount(a) + in.KeyPressCount(b); };
    dx = presses(Key::Right, Key::D) - presses(Key::Left, Key::A);
    dy = presses(Key::Down, Key::S) - presses(Key::Up, Key::W);
    // Stick and d-pad: only the step from centre (or across it) to a direction counts.
    const int sx = in.Gamepads().DigitalX(), sy = -in.Gamepads().DigitalY();
    if (sx != 0 && sx != m_stickX && dx == 0) dx = sx;
    if (sy != 0 && sy != m_stickY && dy == 0) dy = sy;
    m_stickX = sx, m_stickY = sy;
}

const Canvas* UiSystem::TopNavigableCanvas() const {
    for (auto it = m_order.rbegin(); it != m_order.rend(); ++it) {
        const auto* s = dynamic_cast<const UiSelectable*>(it->element);
        if (s && s->IsInteractable() && it->canvas->ReceivesInput() && it->canvas->directionalFocus)
            return it->canvas;
    }
    return nullptr;
}

const Canvas* UiSystem::CanvasOf(const UiElement* element) const {
    for (const Entry& e : m_order)
        if (e.element == element) return e.canvas;
    return nullptr;
}

void UiSystem::HandleNavigation() {
    int dx = 0, dy = 0;
    NavigationEdges(dx, dy);
    const bool submit = m_input->SubmitPressed();
    if (UiDropdown* d = m_dropdown) {
        if (dy != 0) d->SetHighlight(d->HighlightedRow() + dy);
        if (submit)
            d->Choose(d->HighlightedRow());
        else if (m_input->CancelPressed())
            d->Hide();
        return;
    }
    const Canvas* top = TopNavigableCanvas();
    if (top != m_lastTop) {
        m_lastTop = top;
        m_focusFirstOn = top && top->focusFirstWhenShown ? top : nullptr;
    }
    // A widget focused on purpose on a canvas that takes no directions keeps its focus for Enter / A.
    const Canvas* focusedOn = m_focused ? CanvasOf(m_focused) : nullptr;
    const bool explicitFocus = focusedOn && !focusedOn->directionalFocus && focusedOn->ReceivesInput();
    if (!top && !explicitFocus) {
        m_focused = nullptr;
        return;
    }
    if (top) {
        for (int i = 0; i < std::abs(dx); ++i)
            MoveFocus(top, dx > 0 ? 1 : -1, 0);
        for (int i = 0; i < std::abs(dy); ++i)
            MoveFocus(top, 0, dy > 0 ? 1 : -1);
    }
    if (submit && m_focused && m_focused->IsInteractable() && (CanvasOf(m_focused) == top || explicitFocus))
        m_focused->OnSubmit();
}

void UiSystem::MoveFocus(const Canvas* canvas, int dx, int dy) {
    PlaceEntries();
    const Entry* current = nullptr;
    for (const Entry& e : m_order)
        if (e.element == m_focused && e.canvas == canvas && m_focused->IsInteractable()) current = &e;
    const Vec2 dir{static_cast<float>(dx), static_cast<float>(dy)};
    const Entry* best = nullptr;
    float bestCost = std::numeric_limits<float>::max();
    for (const Entry& e : m_order) {
        const auto* s = dynamic_cast<const UiSelectable*>(e.element);
        if (e.canvas != canvas || !s || !s->IsInteractable() || &e == current) continue;
        const Vec2 c = Centre(e.rect);
        float cost;
        if (current) {
            // Nearest along the pressed direction; sideways distance counts double.
            const Vec2 d = c - Centre(current->rect);
            const float along = Vec2::Dot(d, dir.Normalized());
            if (along <= 0.5f) continue;
            const float side = std::fabs(d.x * dir.Normalized().y - d.y * dir.Normalized().x);
            cost = along + 2.0f * side;
        } else {
            // Nothing focused yet: start at the top-left widget.
            cost = c.y * 4096.0f + c.x;
        }
        if (cost < bestCost) bestCost = cost, best = &e;
    }
    if (best) m_focused = static_cast<UiSelectable*>(best->element);
}

} // namespace engine
