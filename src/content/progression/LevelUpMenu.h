#pragma once
// The level-up menu (three cards side by side, each with icon, name, "LV n" and the text of its next
// step; a reroll button with the rerolls left) and the in-run row of learnt-skill icons, on their own
// canvas between the HUD (0) and the pause panels (20). Also makes the card handler's object.
//
// Order: BuildLevelUpUi while building the run scene (after the hero object exists), then
// WireProgression before the scene's first frame: the level system appends its skill cards and reads
// its scene values in its first frame.
#include <vector>

#include "content/progression/ProgressionTuning.h"
#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace engine {
class World;
}

namespace game {
class CardRow;
class ExpBar;
class GameManager;
class LevelSystem;
class MapManager;
class Pet_ghost;
class SkillCardManager;
class Spawn_Map_Forest;
class Test_SpawnManager;
class UpgradeManager;
} // namespace game

namespace content {

struct LevelUpUiDef {
    engine::Vec2 cardSize{300, 390};
    float cardGap = 40;
    int sortingOrder = 10;
    /// Reference px between the centres of two icons in the skill row.
    float iconStep = 52;
    /// Top of the skill row from the top right: below the speed and pause buttons (which end at 106)
    /// and the boss bar (which ends at 182), so a full row of eight covers neither.
    float iconRowTop = -188;
    /// The line under the cards saying how to choose; phones get the touch one.
    const char* hint = "Arrows or WASD + Enter, pad, or click a card";
    const char* touchHint = "Tap a card";
    bool touch = false;
};

struct LevelUpUiRefs {
    using Obj = engine::Ref<engine::Entity>;
    engine::Ref<engine::Canvas> canvas;
    Obj menu; ///< the level system's menuUpgrade (hidden)
    Obj cardRow;
    engine::Ref<game::CardRow> row;
    /// Parallel to Cards(): the card objects (hidden) and the in-run icons (hidden; empty when the
    /// card has no icon field).
    std::vector<Obj> cards;
    std::vector<Obj> icons;
    Obj reroll; ///< BT_Reroll: the button and its count
    engine::Ref<engine::UiButton> rerollButton;
    engine::Ref<engine::UiText> rerollCount;
    Obj iconRow;
    /// "UpgradeManager": the card handler and the pick counters.
    Obj handlerObject;
    engine::Ref<game::UpgradeManager> handler;
    engine::Ref<game::SkillCardManager> counters;
};

LevelUpUiRefs BuildLevelUpUi(engine::World& world, const LevelUpUiDef& def = {});

/// The run-scene objects the level system and the card handler talk to (any may be null).
struct ProgressionLinks {
    engine::Entity* joystick = nullptr;
    engine::Entity* pauseButton = nullptr;
    engine::Entity* speedButton = nullptr;
    game::ExpBar* expBar = nullptr;
    engine::UiText* levelText = nullptr;
    game::Test_SpawnManager* dungeonDirector = nullptr;
    game::Spawn_Map_Forest* jungleDirector = nullptr;
    game::MapManager* map = nullptr;
    game::GameManager* gameManager = nullptr;
    game::Pet_ghost* pet = nullptr;
};

/// Fills the level system (scene values, menu, pool of the scene's own cards, the 22 skill cards) and
/// the card handler (menu, cards, icons, partners), and binds every card button and the reroll button.
void WireProgression(const LevelUpUiRefs& ui, game::LevelSystem& levels, const ProgressionLinks& links,
                     const LevelDef& def = kLevels);

} // namespace content
