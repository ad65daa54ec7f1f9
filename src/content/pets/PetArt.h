#pragma once
// The companions' looks (Pets.cpp).
#include "content/art/ArtKit.h"

namespace content::art {

/// Drawn facing right (the pets mirror themselves to face left): "pet_ghost", "pet_fairy",
/// "pet_collector", "pet_buddy", "pet_buddy_down", "pet_archangel" (each with "_0"/"_1" frames), and
/// the shots "pet_buddy_shot", "pet_fairy_shot".
void AddPets(Looks& out);

} // namespace content::art
