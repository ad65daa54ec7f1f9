/*
 * Looks up the object's own shape once and keeps it as `collider`.
 */
#include "game/run/ObjectTilemap.h"

namespace game {

void ObjectTilemap::Start() { collider = Get<engine::Shape>(); }

} // namespace game
