/*
 * Runs a fixed table of functions, each appending one family's looks to a list, then either hands
 * the looks to the texture atlas or keeps just their names. Listing names builds the looks afresh,
 * so it needs no atlas and works before or after registration. Both paths follow table order.
 */
#include "content/art/Art.h"

#include "content/art/ArtKit.h"
#include "content/bosses/BossSkillArt.h"
#include "content/bosses/mini/MiniBossArt.h"
#include "content/hud/AlertArt.h"
#include "content/items/ItemArt.h"
#include "content/pets/PetArt.h"
#include "content/skills/area/AreaSkillArt.h"
#include "content/skills/combo/ComboArt.h"
#include "content/skills/orbit/OrbitSkillArt.h"
#include "engine/core/Log.h"

#include <array>

namespace content {

namespace {

struct FamilyDef {
    const char* name;
    void (*add)(art::Looks&);
};

// The count must match the rows: a spare slot would hold a null function that the loops below
// would call.
constexpr std::array<FamilyDef, 15> kFamilies{{
    {"heroes", art::AddHeroes},
    {"enemies", art::AddEnemies},
    {"bosses", art::AddBosses},
    {"projectiles", art::AddProjectiles},
    {"pickups", art::AddPickups},
    {"maps", art::AddMaps},
    {"ui", art::AddUi},
    {"orbitskills", art::AddOrbitSkills},
    {"areaskills", art::AddAreaSkills},
    {"bossskills", art::AddBossSkills},
    {"combos", art::AddComboPickups},
    {"pets", art::AddPets},
    {"items", art::AddItems},
    {"minibosses", art::AddMiniBossSkills},
    {"alerts", art::AddAlertLooks},
}};

// Index = hero class id.
constexpr std::array<const char*, 7> kHeroLooks{"hero_warrior",     "hero_boomman", "hero_archer",
                                                "hero_rogue",       "hero_mage",    "hero_arbelist",
                                                "hero_plaguedoctor"};

} // namespace

void RegisterArt(engine::TextureAtlas& atlas) {
    art::Looks looks;
    looks.reserve(400);
    for (const FamilyDef& family : kFamilies)
        family.add(looks);
    // Not const, so that each definition can be moved into the call; looks is spent afterwards.
    for (engine::LookDef& def : looks)
        atlas.Register(std::move(def));
}

std::vector<std::string> ArtNames() {
    std::vector<std::string> names;
    for (const ArtFamily& family : ArtByFamily())
        names.insert(names.end(), family.looks.begin(), family.looks.end());
    return names;
}

std::vector<ArtFamily> ArtByFamily() {
    std::vector<ArtFamily> families;
    for (const FamilyDef& def : kFamilies) {
        // A fresh list for each family keeps its names apart from those of the family before.
        art::Looks looks;
        def.add(looks);
        ArtFamily family{def.name, {}};
        for (const engine::LookDef& look : looks)
            family.looks.push_back(look.name);
        families.push_back(std::move(family));
    }
    return families;
}

std::string HeroLook(int id) {
    // Ids 0 to 6 pass; -1 or 7 falls back to index 0. The cast keeps the comparison signed.
    if (id < 0 || id >= static_cast<int>(kHeroLooks.size())) {
        engine::log::WarnOnce("content.heroLook", "unknown hero class id; drawing the warrior");
        return kHeroLooks[0];
    }
    return kHeroLooks[id];
}

} // namespace content
