#pragma once
// The first-run hints' plate over the HUD and its texts.
#include "content/hud/RunHud.h"

namespace game {
class FirstRunHints;
}

namespace content {

/// The hints' words and their timing.
struct RunHintsDef {
    const char* moveKeys = "Move with WASD or the arrow keys";
    const char* movePad = "Move with the left stick or the d-pad";
    const char* moveStick = "Press anywhere and drag to move";
    const char* gems = "Gems fill the level bar: a full bar brings three upgrade cards";
    const char* chests = "Chests give items and combos: walk into one to open it";
    float firstDelay = 1.5f;
    float showSeconds = 6;
    /// Reference px from the screen's foot to the hint's: low enough to leave the hero's
    /// surroundings clear at the largest HUD size.
    float bottomGap = 48;
};

game::FirstRunHints* BuildRunHints(engine::World& world, const RunHudRefs& hud, engine::Entity* hero,
                                   const RunHintsDef& def = {});

} // namespace content
