#include "game/items/Inventory_Slot.h"

#include <string>

namespace game {

void Inventory_Slot::Start() {
    if (engine::Transform* child = transform().Find("Count"))
        count = child->gameObject().GetComponent<engine::UiText>();
}

void Inventory_Slot::Update() {
    if (engine::UiText* t = count.Get()) t->text = "X" + std::to_string(stack);
}

} // namespace game
