#include "game/items/Inventory_Slot.h"

#include <string>

namespace game {

void Inventory_Slot::Start() {
    if (engine::Transform* child = transform().Find("Count")) count = child->entity().Get<engine::UiText>();
}

void Inventory_Slot::Update() {
    engine::UiText* t = count.Get();
    // Without a "Count" child the slot shows no number.
    if (!t) return;
    t->text = "X" + std::to_string(stack);
    // An empty slot shows no "X0".
    t->SetEnabled(stack > 0);
}

} // namespace game
