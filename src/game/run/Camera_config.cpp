/*
 * Sets the follow camera's orthographic size once at start: 10 for a mobile hero, 12 otherwise,
 * also when no hero is linked.
 */
#include "game/run/Camera_config.h"

#include "game/hero/Warrior.h"

namespace game {

void Camera_config::Start() {
    cam = Get<engine::CameraFollow>();
    auto* c = cam.Get();
    if (!c) return;
    const bool touch = Warrior && Warrior->isMobile;
    c->orthographicSize = touch ? 10.0f : 12.0f;
}

} // namespace game
