/*
 * Writes the map number to the preferences before it asks for the scene after the active one, so
 * the choice is stored first; without a preferences service the scene still loads.
 */
#include "game/meta/SelectMap.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"

namespace game {

void SelectMap::Choose(int map) {
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("SelectMap", map);
    world().LoadScene(world().ActiveSceneIndex() + 1);
}

void SelectMap::SelectMapDungeon() {
    Choose(1);
}
void SelectMap::SelectMapJungle() {
    Choose(2);
}

bool SelectMap::CallOperation(std::string_view name) {
    if (name == "SelectMapDungeon")
        SelectMapDungeon();
    else if (name == "SelectMapJungle")
        SelectMapJungle();
    else
        return false;
    return true;
}

} // namespace game
