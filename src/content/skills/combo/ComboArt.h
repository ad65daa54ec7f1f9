#pragma once
// The combo pickups' looks (ComboArt.cpp): a gold-framed gem per combo, the combo drawn inside.
#include "content/art/ArtKit.h"

namespace content::art {

/// "combo_pickup_molotov", "_shuriken", "_sword_ice", "_lightning_sword", "_eball", "_slash",
/// "_tornado", "_spear".
void AddComboPickups(Looks& out);

} // namespace content::art
