/*
 * Converts the mouse position from window pixels to world space through the main camera each frame
 * and puts the object there; without input or camera it stays where it was.
 */
#include "game/hud/CustomCusor.h"

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/CameraFollow.h"

namespace game {

void CustomCusor::Update() {
    const auto* input = world().Service<engine::Input>();
    const engine::CameraFollow* cam = engine::CameraFollow::Main(world());
    if (!input || !cam) return;
    const engine::Camera2D view = cam->View(input->WindowWidth(), input->WindowHeight());
    const engine::ScreenPoint mouse = input->MousePosition();
    const engine::Vec2 p = view.ScreenToWorld({mouse.x, mouse.y});
    transform().SetPosition({p.x, p.y, 0});
}

} // namespace game
