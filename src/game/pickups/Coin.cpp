/*
 * Finds the GameManager by name once at Start, adds GoldTake to its gold on the player's touch,
 * then destroys the coin.
 */
#include "game/pickups/Coin.h"

#include "engine/core/World.h"
#include "game/run/GameManager.h"

namespace game {

void Coin::Start() {
    if (engine::GameObject* manager = world().Find("GameManager")) gm = manager->GetComponent<GameManager>();
}

void Coin::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (GameManager* manager = gm.Get()) manager->gold += GoldTake;
    world().Destroy(&gameObject());
}

} // namespace game
