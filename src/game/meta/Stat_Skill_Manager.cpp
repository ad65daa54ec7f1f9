/*
 * Registers the first live instance in a static reference, destroys a later one's object, and
 * fetches the GameManager in Start.
 */
#include "game/meta/Stat_Skill_Manager.h"

#include "engine/core/World.h"
#include "game/run/GameManager.h"

namespace game {

void Stat_Skill_Manager::Awake() {
    if (Stat_Skill_Manager* live = stats.Get(); live && live != this) {
        world().Destroy(&gameObject());
        return;
    }
    stats = this;
}

void Stat_Skill_Manager::Start() { gm = GetComponent<GameManager>(); }

} // namespace game
