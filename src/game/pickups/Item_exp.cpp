/*
 * Looks up the hero's level system at start, and on the hero's touch fills its experience and
 * destroys itself.
 */
#include "game/pickups/Item_exp.h"

#include "engine/core/World.h"
#include "game/meta/PlaysoundOnStart.h"
#include "game/progression/LevelSystem.h"

namespace game {

void Item_exp::Start() {
    if (engine::Entity* hero = world().Find("Character")) level = hero->Get<LevelSystem>();
    _playsoundOnStart = Get<PlaysoundOnStart>();
}

void Item_exp::OnSensorBegin(engine::Shape& other) {
    if (!other.entity().HasTag("Player")) return;
    if (auto* player = _playsoundOnStart.Get()) player->PlaySound(0.2f);
    if (LevelSystem* levels = level.Get()) {
        // Sets rather than adds: 30 of 100 becomes 100, with nothing left over beyond the target.
        levels->curExp = levels->targetExp;
        levels->SetExpBar();
    }
    world().Destroy(&entity());
}

} // namespace game
