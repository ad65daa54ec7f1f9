#pragma once
// The results screen at the end of a run: the run's survival time, gold, kills and level above one
// row per skill (the level-up card's icon, the damage line, a bar of its share), and two ways on:
// play again or back to the menu. It has its own canvas above the run's panels.
//
// Order: BuildResultsScreen while building the run scene, then WireResults once the level system
// and the HUD exist. The loss panel's exit and the run-complete panel's exit then open this screen.
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"

namespace engine {
class World;
}

namespace game {
class GameManager;
class RunRecord;
class LevelSystem;
class Stat_Skill_Manager;
} // namespace game

namespace content {

class ResultRows;
class RunChart;

/// Layout of the results screen (canvas reference px of 1280 x 720).
struct ResultsScreenDef {
    int sortingOrder = 30; ///< above the run's panels (20)
    engine::Vec2 windowSize{1216, 692};
    int columns = 3;
    engine::Vec2 rowSize{380, 42};
    float rowGap = 6;
    /// The run chart under the skill rows.
    float chartHeight = 116;
    int lineFontSize = 18;
    int summaryFontSize = 22;
};

struct ResultsScreenRefs {
    using Obj = engine::Ref<engine::Entity>;
    engine::Ref<engine::Canvas> canvas;
    Obj root; ///< the results panel (resultTable), hidden at start
    engine::Ref<engine::UiText> time, gold, kills, level;
    /// Parallel to ResultLines(): one damage line per skill.
    std::vector<engine::Ref<engine::UiText>> lines;
    engine::Ref<ResultRows> rows;
    engine::Ref<RunChart> chart;
    engine::Ref<engine::UiButton> again, menu;
};

ResultsScreenRefs BuildResultsScreen(engine::World& world, const ResultsScreenDef& def = {});

/// The run-scene parts the results screen takes over (any may be null).
struct ResultsLinks {
    game::GameManager* gameManager = nullptr;
    game::LevelSystem* levels = nullptr;
    engine::Entity* loseTable = nullptr;      ///< the loss panel, hidden when the results show
    engine::UiButton* loseExit = nullptr;     ///< now opens the results
    engine::Entity* completePanel = nullptr;  ///< the run-complete screen, closed before the results
    engine::UiButton* completeExit = nullptr; ///< now opens the results
    game::RunRecord* record = nullptr;        ///< what the chart draws
};

/// Gives the results panel and its labels to `stats`, and binds the screen's buttons and the two
/// exits that now lead to it.
void WireResults(const ResultsScreenRefs& ui, game::Stat_Skill_Manager& stats, const ResultsLinks& links);

} // namespace content
