/*
 * Saves through the game manager before loading the scene one index below the active one; without
 * a manager it still leaves, unsaved.
 */
#include "game/run/SceneManagerrr.h"

#include "engine/core/World.h"
#include "game/run/GameManager.h"

namespace game {

void SceneManagerrr::Exit() {
    if (auto* g = gm.Get()) g->Save();
    world().LoadScene(world().ActiveSceneIndex() - 1);
}

bool SceneManagerrr::CallOperation(std::string_view name) {
    if (name != "Exit") return false;
    Exit();
    return true;
}

} // namespace game
