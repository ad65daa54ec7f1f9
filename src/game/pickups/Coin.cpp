/*
 * Finds the run manager once at start; a touch by the hero adds the sum to its gold and destroys
 * the coin, manager or not.
 */
#include "game/pickups/Coin.h"

#include "engine/core/World.h"
#include "game/run/GameManager.h"

namespace game {

void Coin::Start() {
    if (engine::Entity* manager = world().Find("GameManager")) gm = manager->Get<GameManager>();
}

void Coin::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Player")) return;
    if (GameManager* manager = gm.Get()) manager->gold += GoldTake;
    world().Destroy(&entity());
}

} // namespace game
