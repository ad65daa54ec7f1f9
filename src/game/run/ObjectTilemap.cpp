/*
 * Looks up the object's own collider once at start; rb is not set here.
 */
#include "game/run/ObjectTilemap.h"

namespace game {

void ObjectTilemap::Start() { collider = GetComponent<engine::Collider2D>(); }

} // namespace game
