/*
 * Cheats reached by name through CallOperation, which returns false for an unknown name; either
 * one does nothing while its reference is empty.
 */
#include "game/run/DebugGame.h"

#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

void DebugGame::Gold() {
    if (auto* g = gameManager.Get()) g->gold += 500;
}

void DebugGame::Die() {
    if (auto* w = war.Get()) w->curHealth = 0;
}

bool DebugGame::CallOperation(std::string_view name) {
    if (name == "Gold")
        Gold();
    else if (name == "Die")
        Die();
    else
        return false;
    return true;
}

} // namespace game
