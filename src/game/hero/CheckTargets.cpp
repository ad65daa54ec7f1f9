#include "game/hero/CheckTargets.h"

#include <algorithm>

#include "engine/physics/Shape.h"
#include "game/hero/EnemyList.h"

namespace game {

void CheckTargets::Start() {
    Every(&CheckTargets::RemoveList, 0, 1);
}

void CheckTargets::OnSensorBegin(engine::Shape& other) {
    if (other.entity().HasTag("Enemy")) Enemies.emplace_back(&other.entity());
}

// Whatever its tag now: an enemy that died inside the area leaves it as "Die".
void CheckTargets::OnSensorEnd(engine::Shape& other) {
    RemoveFirst(Enemies, &other.entity());
}

void CheckTargets::RemoveList() {
    std::erase_if(Enemies, [](const auto& e) { return !e; });
}

} // namespace game
