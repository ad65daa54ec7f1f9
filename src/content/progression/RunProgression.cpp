/*
 * Builds the level-up canvas, gathers the HUD parts, the map and the game manager into one links
 * struct, and passes both to WireProgression for the hero's level system. Links not set here, such
 * as the two directors and the pet, stay null.
 */
#include "content/progression/RunProgression.h"

#include "content/progression/LevelUpMenu.h"
#include "engine/core/World.h"
#include "game/progression/LevelSystem.h"
#include "game/run/ExpBar.h"
#include "game/run/MapManager.h"

namespace content {

game::LevelSystem* BuildRunProgression(engine::World& world, engine::GameObject* hero, const RunHudRefs& hud,
                                       game::GameManager* gm) {
    // A null hero or one without a level system stops here, before any UI object is made, so a
    // null result leaves the scene unchanged.
    auto* levels = hero ? hero->GetComponent<game::LevelSystem>() : nullptr;
    if (!levels) return nullptr;
    LevelUpUiRefs ui = BuildLevelUpUi(world);

    game::ExpBar* bar = nullptr;
    if (engine::UiSlider* slider = hud.expSlider.Get()) {
        bar = slider->gameObject().AddComponent<game::ExpBar>();
        bar->slider = slider;
        bar->fill = hud.expFill;
    }
    ProgressionLinks links;
    links.joystick = hud.joystick.Get();
    links.pauseButton = hud.pauseButton ? &hud.pauseButton->gameObject() : nullptr;
    links.speedButton = hud.speedButtonObject.Get();
    links.expBar = bar;
    links.levelText = hud.levelText.Get();
    if (engine::GameObject* maps = world.Find("MapManager"))
        links.map = maps->GetComponent<game::MapManager>();
    links.gameManager = gm;
    WireProgression(ui, *levels, links);
    return levels;
}

} // namespace content
