#pragma once
// Every look of the game, drawn in code: registered by name on the texture atlas at start-up.

#include "engine/render/TextureAtlas.h"

#include <string>
#include <vector>

namespace content {

/// Registers every look of the game on `atlas` (about 230 names, see ArtNames). Call once at
/// start-up before TextureAtlas::Build; calling it again replaces the looks in place.
/// Characters face left unflipped (flip to face right); their pivot is the body's centre, tall props
/// (trees, pillars, torches) pivot at their base. Projectiles point right (+x), their unrotated flight
/// direction. Walk frames are "<name>_0" / "<name>_1", heroes add "<name>_atk"; the bare name is the
/// idle pose. Ground and wall tiles are 16x16 px = one unit, seamless, lit from the top-left (do not
/// mirror them at random); "<wall>_top" is the wall seen with more wall below it. Extras beyond the
/// game's list: "shadow_small" / "shadow" / "shadow_big" under characters and a few HUD symbols.
void RegisterArt(engine::TextureAtlas& atlas);

/// Every name RegisterArt registers, in registration order.
std::vector<std::string> ArtNames();

/// The looks of one family (heroes, enemies, bosses, projectiles, pickups, maps, ui).
struct ArtFamily {
    std::string name;
    std::vector<std::string> looks;
};
/// The registered names grouped by the file that draws them, for contact sheets and tools.
std::vector<ArtFamily> ArtByFamily();

/// Base look of hero class `id` (0 warrior .. 6 plague doctor); an unknown id warns once and gives
/// the warrior's.
std::string HeroLook(int id);

} // namespace content
