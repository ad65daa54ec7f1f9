/*
 * Counts a drop and returns it to the pool when a "Player" entity touches it while active.
 */
#include "content/enemies/DropPlaceholder.h"

#include "engine/core/World.h"
#include "engine/physics/Shape.h"

namespace content {

void DropPlaceholder::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Player") || !entity().IsActiveInTree()) return;
    ++collected;
    world().pool().Return(&entity());
}

} // namespace content
