#include "game/hud/PauseKey.h"

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "game/hud/GUI_Manager.h"

namespace game {

void PauseKey::Update() {
    const auto* input = world().Service<engine::Input>();
    GUI_Manager* g = gui.Get();
    if (!input || !g || !input->CancelPressed()) return;
    const engine::Entity* pause = g->Pause.Get();
    if (pause && pause->IsSelfActive())
        g->Continue();
    else if (engine::Time::TimeScale() > 0)
        g->ActivePauseMenu();
}

} // namespace game
