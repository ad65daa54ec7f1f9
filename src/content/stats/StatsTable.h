#pragma once
// The run's stats panel: one row a number (icon, caption, value) under the HUD's "Stats" side panel,
// its close button, and the StatsManager that writes the values while the panel is shown.
#include "content/hud/RunHud.h"

namespace engine {
class World;
}

namespace game {
class ADSManager;
class GUI_Manager;
class StatsManager;
class Warrior;
} // namespace game

namespace content {

struct StatsTableLinks {
    game::Warrior* hero = nullptr;
    game::ADSManager* ads = nullptr;
    /// Its ActiveStatsTable closes the panel, so the pause menu's toggle stays in step.
    game::GUI_Manager* gui = nullptr;
};

/// Fills `hud.stats` and puts the StatsManager on its root.
game::StatsManager* BuildStatsTable(engine::World& world, const RunHudRefs& hud,
                                    const StatsTableLinks& links);

} // namespace content
