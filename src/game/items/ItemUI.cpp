/*
 * Shows the item just picked up and sets time running again on close. The caller writes the public
 * fields and then calls Active, which turns the child objects on, hides the joystick and runs
 * Update to copy the fields to the widgets.
 */
#include "game/items/ItemUI.h"

#include "engine/core/Time.h"
#include "game/hero/Warrior.h"
#include "game/run/GameManager.h"

namespace game {

void ItemUI::Update() {
    if (engine::UiImage* i = image.Get()) {
        i->look = item;
        i->color = itemColor;
    }
    if (engine::UiText* t = t_Name.Get()) t->text = Name;
    if (engine::UiText* t = t_Description.Get()) t->text = Description;
}

void ItemUI::Active() {
    for (const auto& c : child)
        if (engine::Entity* go = c.Get()) go->Activate(true);
    if (engine::Entity* j = joy.Get()) j->Activate(false);
    // Filled at once, so the panel does not open with the previous item's picture and text.
    Update();
}

void ItemUI::Deactive() {
    const GameManager* gm = gameManager.Get();
    engine::Time::SetTimeScale(gm ? gm->gameSpeed : 1.0f);
    for (const auto& c : child)
        if (engine::Entity* go = c.Get()) go->Activate(false);
    const Warrior* w = war.Get();
    if (w && w->isMobile)
        if (engine::Entity* j = joy.Get()) j->Activate(true);
}

bool ItemUI::IsOpen() const {
    // One child switched on counts as open; only its own flag is asked, not its parents'.
    for (const auto& c : child)
        if (const engine::Entity* go = c.Get(); go && go->IsSelfActive()) return true;
    return false;
}

bool ItemUI::CallOperation(std::string_view name) {
    if (name == "Active")
        Active();
    else if (name == "Deactive")
        Deactive();
    else
        return false;
    return true;
}

} // namespace game
