#pragma once
// The run's settings side panel: music, sound effects and floating damage numbers, the same switches
// as the menu's settings, kept showing the live state.
#include "content/hud/RunHud.h"
#include "content/meta/ComfortControls.h"
#include "engine/ui/UiToggle.h"

namespace engine {
class World;
}

namespace game {
class GUI_Manager;
}

namespace content {

struct RunSettingsRefs {
    engine::Ref<engine::UiToggle> music, effects, floatingText, hints;
    ComfortRefs comfort;
    engine::Ref<engine::UiButton> close;
};

/// Fills `hud.settings`; its close button goes through `gui`'s ActiveSetting.
RunSettingsRefs BuildRunSettings(engine::World& world, const RunHudRefs& hud, game::GUI_Manager* gui);

} // namespace content
