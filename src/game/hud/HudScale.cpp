/*
 * Copies the player's uiScale to the canvas on each update, with zero or a negative value replaced
 * by 1.
 */
#include "game/hud/HudScale.h"

#include "engine/ui/Canvas.h"
#include "game/meta/Comfort.h"

namespace game {

void HudScale::Update() {
    if (engine::Canvas* c = canvas.Get())
        c->userScale = Comfort::Of(world()).uiScale > 0 ? Comfort::Of(world()).uiScale : 1.0f;
}

} // namespace game
