/*
 * Feeds the pointer to the floating joystick and reads the axes back from it. Update and both
 * getters go through Refresh, where the first call in a frame does the work, so the hero gets
 * current values whatever the update order.
 */
#include "game/hud/JoystickInput.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/UiSystem.h"

namespace game {

void JoystickInput::Refresh() {
    const long long frame = world().time().frameCount;
    if (frame == m_lastFrame) return;
    m_lastFrame = frame;
    const auto* input = world().Service<engine::Input>();
    if (!input) return;
    engine::PointerState pointer = input->Pointer();
    // A press that lands on a button belongs to the button, not to the stick.
    if (!joystick.Visible())
        if (const auto* ui = world().Service<engine::UiSystem>(); ui && ui->IsPointerOverUi()) {
            // Only a hidden stick loses its press, so a drag already under way continues across
            // buttons.
            pointer.down = false;
            pointer.pressed = false;
        }
    joystick.Update(pointer, input->WindowWidth(), input->WindowHeight());
}

float JoystickInput::Horizontal() {
    Refresh();
    return joystick.Horizontal();
}

float JoystickInput::Vertical() {
    Refresh();
    return joystick.Vertical();
}

} // namespace game
