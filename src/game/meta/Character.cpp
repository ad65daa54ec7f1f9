/*
 * Hides the stats panel on pointer exit and runs operations by name. Press and enter are accepted
 * and return true although they do nothing.
 */
#include "game/meta/Character.h"

namespace game {

void Character::OnPointerExit() {
    if (auto* table = statsTable.Get()) table->Activate(false);
}

bool Character::CallOperation(std::string_view name) {
    if (name == "OnPointerExit")
        OnPointerExit();
    else if (name == "OnPointerDown")
        OnPointerDown();
    else if (name == "OnPointerEnter")
        OnPointerEnter();
    else
        return false;
    return true;
}

} // namespace game
