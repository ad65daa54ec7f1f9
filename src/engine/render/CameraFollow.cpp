/*
 * Moves the camera object toward its target after the updates and turns its position into a
 * Camera2D for drawing; the z coordinate is kept.
 */
#include "engine/render/CameraFollow.h"

#include "engine/core/Entity.h"
#include "engine/core/World.h"

#include <cmath>

namespace engine {

void CameraFollow::AfterFrame() {
    Entity* followed = target.Get();
    if (!followed) return;
    const Vec3 here = transform().Position();
    const Vec2 goal = followed->transform.Position().xy() + offset;
    Vec2 next = goal;
    if (smoothing > 0.0f) {
        // Exponential easing, independent of frame rate: smoothing 5 over 0.1 s covers 39% of the
        // gap, and two steps of 0.05 s cover the same.
        const float k = 1.0f - std::exp(-smoothing * world().time().deltaTime);
        next = here.xy() + (goal - here.xy()) * k;
    }
    transform().SetPosition({next.x, next.y, here.z});
}

Camera2D CameraFollow::View(int viewportWidth, int viewportHeight) const {
    Camera2D cam;
    cam.position = transform().Position().xy();
    // A size of zero or less would break the view's scale, so the default is used.
    cam.orthographicSize = orthographicSize > 0.0f ? orthographicSize : 5.0f;
    cam.viewportWidth = viewportWidth;
    cam.viewportHeight = viewportHeight;
    return cam;
}

CameraFollow* CameraFollow::Main(const World& world) {
    for (CameraFollow* cam : RenderRegistry<CameraFollow>::Items()) {
        if (cam && &cam->world() == &world) return cam;
    }
    return nullptr;
}

} // namespace engine
