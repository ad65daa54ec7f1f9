#pragma once
// The item pickups' looks that the pickups family does not draw (ItemArt.cpp).
#include "content/art/ArtKit.h"

namespace content::art {

/// "item_gather", "item_necklace", "item_multishot", "item_molotov", "item_poison", "item_blade",
/// "item_crit", "item_shield", "item_regen".
void AddItems(Looks& out);

} // namespace content::art
