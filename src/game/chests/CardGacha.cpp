/*
 * Swings a released card round the world origin, clearing its rotation first so that the turns do
 * not add up.
 */
#include "game/chests/CardGacha.h"

#include "engine/core/Time.h"

namespace game {

void CardGacha::Update() {
    if (!canmove) return;
    transform().SetLocalRotation(engine::Quat::Identity());
    transform().RotateAround({0, 0, 0}, {0, 0, 1}, kDegreesPerSecond * engine::Time::DeltaTime());
}

} // namespace game
