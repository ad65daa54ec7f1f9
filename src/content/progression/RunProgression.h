#pragma once
// Puts the level-up flow into the run scene: the level-up menu and skill icons, the experience bar's
// component, and the links between the hero's level system, the card handler and the HUD.
//
// Call after the hero, the HUD and the maps exist (it finds "MapManager" by name), before the
// scene's first frame.
#include "content/hud/RunHud.h"

namespace engine {
class Entity;
class World;
} // namespace engine

namespace game {
class GameManager;
class LevelSystem;
} // namespace game

namespace content {

/// Returns the hero's level system (null when the hero has none).
game::LevelSystem* BuildRunProgression(engine::World& world, engine::Entity* hero, const RunHudRefs& hud,
                                       game::GameManager* gm);

} // namespace content
