/*
 * Raises `curExp` to `targetExp` on the LevelSystem of the object named "Character" and then
 * destroys itself. The level-up is not triggered here; it comes from that system's own repeating
 * check, which passes once the two are equal.
 */
#include "game/pickups/Item_exp.h"

#include "engine/core/World.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/progression/LevelSystem.h"

namespace game {

void Item_exp::Start() {
    if (engine::GameObject* hero = world().Find("Character")) level = hero->GetComponent<LevelSystem>();
    _playsoundOnStart = GetComponent<PlaysoundOnStart>();
}

void Item_exp::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    if (auto* player = _playsoundOnStart.Get()) player->PlaySound(0.2f);
    if (LevelSystem* levels = level.Get()) {
        levels->curExp = levels->targetExp;
        levels->SetExpBar();
    }
    world().Destroy(&gameObject());
}

} // namespace game
