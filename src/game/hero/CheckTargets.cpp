#include "game/hero/CheckTargets.h"

#include <algorithm>

#include "engine/physics/Collider2D.h"
#include "game/hero/EnemyList.h"

namespace game {

void CheckTargets::Start() { InvokeRepeating(&CheckTargets::RemoveList, 0, 1); }

void CheckTargets::OnTriggerEnter2D(engine::Collider2D& other) {
    if (other.gameObject().CompareTag("Enemy")) Enemies.emplace_back(&other.gameObject());
}

// Whatever its tag now: an enemy that died inside the area leaves it as "Die".
void CheckTargets::OnTriggerExit2D(engine::Collider2D& other) {
    RemoveFirst(Enemies, &other.gameObject());
}

void CheckTargets::RemoveList() {
    std::erase_if(Enemies, [](const auto& e) { return !e; });
}

} // namespace game
