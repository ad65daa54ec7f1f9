/*
 * Reads the saved map number once at creation and activates the matching entity. Any other number,
 * or no preferences service, activates neither.
 */
#include "game/maps/MapManager.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"

namespace game {

void MapManager::OnCreate() {
    const auto* prefs = world().Service<engine::Preferences>();
    map = prefs ? prefs->GetInt("SelectMap") : 0;
    if (map == 2) {
        if (auto* m = map2.Get()) m->Activate(true);
    } else if (map == 1) {
        if (auto* m = map1.Get()) m->Activate(true);
    }
}

} // namespace game
