#pragma once
// The run's panels (pause, side panels, loss, run complete), built on the panel canvas.
#include "content/hud/RunHud.h"

namespace content::detail {

void BuildRunPanels(engine::World& world, engine::Entity* canvas, RunHudRefs& out);

} // namespace content::detail
