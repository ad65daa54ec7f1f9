#pragma once
// Procedural looks for the render demo: a small night-forest fight, drawn only from grids and shapes.

#include "engine/render/TextureAtlas.h"

namespace demo {

/// Registers every demo look on `atlas` (names: knight, slime, bat, ghost, gem, coin, fireball, bolt,
/// tree, rock, torch, shadow, grass0..grass3).
void RegisterArt(engine::TextureAtlas& atlas);

} // namespace demo
