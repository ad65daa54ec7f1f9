/*
 * Caches the entity's own shape in `collider` when it starts.
 */
#include "game/maps/ObjectTilemap.h"

namespace game {

void ObjectTilemap::Start() {
    collider = Get<engine::Shape>();
}

} // namespace game
