/*
 * Runs the two steps of the level-up flow in order: it builds the menu, then gathers the HUD
 * parts, the map and the game manager into ProgressionLinks and wires them up. Without a hero that
 * carries a level system it creates nothing and returns null.
 */
#include "content/progression/RunProgression.h"

#include "content/progression/LevelUpMenu.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/hud/ExpBar.h"
#include "game/maps/MapManager.h"
#include "game/progression/LevelSystem.h"

namespace content {

game::LevelSystem* BuildRunProgression(engine::World& world, engine::Entity* hero, const RunHudRefs& hud,
                                       game::GameManager* gm) {
    auto* levels = hero ? hero->Get<game::LevelSystem>() : nullptr;
    if (!levels) return nullptr;
    LevelUpUiDef def;
    // This inner `hero` is the Warrior component and hides the entity parameter; its mobile flag
    // picks the touch hint.
    if (const auto* hero = levels->entity().Get<game::Warrior>()) def.touch = hero->isMobile;
    LevelUpUiRefs ui = BuildLevelUpUi(world, def);

    game::ExpBar* bar = nullptr;
    // Without a slider no experience bar is made, and the link stays null.
    if (engine::UiSlider* slider = hud.expSlider.Get()) {
        bar = slider->entity().Add<game::ExpBar>();
        bar->slider = slider;
        bar->fill = hud.expFill;
    }
    ProgressionLinks links;
    links.joystick = hud.joystick.Get();
    // The HUD holds the button component, while the link wants its entity, hence the null check
    // before the dereference.
    links.pauseButton = hud.pauseButton ? &hud.pauseButton->entity() : nullptr;
    links.speedButton = hud.speedButtonObject.Get();
    links.expBar = bar;
    links.levelText = hud.levelText.Get();
    if (engine::Entity* maps = world.Find("MapManager")) links.map = maps->Get<game::MapManager>();
    links.gameManager = gm;
    WireProgression(ui, *levels, links);
    return levels;
}

} // namespace content
