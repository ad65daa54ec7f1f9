/*
 * Switches the menu scene's panels on and off and passes hero choices on to the CharacterManager.
 * CallOperation turns a name into one of the public methods. The hero methods go through Pick or
 * PickLocked, which call the CharacterManager through member pointers and then lead to Selectmap.
 * The bool flags remember which toggled panels are open, so a flag and its panel have to change
 * together.
 */
#include "game/meta/MenuManager.h"

#include "engine/core/World.h"
#include "game/meta/CharacterManager.h"

namespace game {

namespace {

// A panel that is not set is skipped, so a scene may leave some out.
void Show(const engine::Ref<engine::Entity>& object, bool on) {
    if (auto* go = object.Get()) go->Activate(on);
}

void Flip(bool& flag, const engine::Ref<engine::Entity>& panel) {
    flag = !flag;
    Show(panel, flag);
}

} // namespace

// When the object or its component is not found, `character` keeps the value it already had.
void MenuManager::Start() {
    if (engine::Entity* go = world().Find("CharacterManager"))
        if (auto* c = go->Get<CharacterManager>()) character = c;
}

void MenuManager::NewGame() {
    Show(menu, false);
    Show(chooseCharacter, true);
}

void MenuManager::ChosseCharacter() {
    Show(chooseCharacter, false);
    Show(menu, true);
}

// Needs `map` to be false on entry, because Selectmap toggles: with the map choice already open it
// would close it.
void MenuManager::Pick(void (CharacterManager::*select)()) {
    if (CharacterManager* c = character.Get()) (c->*select)();
    Selectmap();
}

// A purchase never selects the hero in the same call: the first call buys and leaves the hero
// choice open, and a later call, finding the flag set, selects.
void MenuManager::PickLocked(bool CharacterManager::*unlocked, void (CharacterManager::*buy)(),
                             void (CharacterManager::*select)()) {
    CharacterManager* c = character.Get();
    if (!c) return;
    if (!(c->*unlocked)) {
        (c->*buy)();
        return;
    }
    (c->*select)();
    Selectmap();
}

void MenuManager::SelectWarrior() {
    Pick(&CharacterManager::SelectWarrior);
}
void MenuManager::SelectBooman() {
    Pick(&CharacterManager::SelectBooman);
}
void MenuManager::SelectArcher() {
    Pick(&CharacterManager::SelectArcher);
}
void MenuManager::SelectRogue() {
    Pick(&CharacterManager::SelectRogue);
}
void MenuManager::SelectMage() {
    Pick(&CharacterManager::SelectMage);
}

void MenuManager::SelectArbelist() {
    PickLocked(&CharacterManager::Aberlis, &CharacterManager::BuyAberlis, &CharacterManager::SelectArbelist);
}

void MenuManager::SelectDoctor() {
    PickLocked(&CharacterManager::Doctor, &CharacterManager::BuyDoctor, &CharacterManager::SelectDoctor);
}

// Closing leads back to the main menu, not to the hero choice it may have been opened from.
void MenuManager::Selectmap() {
    if (!map) {
        Show(chooseMap, true);
        Show(menu, false);
        Show(chooseCharacter, false);
        map = true;
    } else {
        Show(chooseMap, false);
        Show(menu, true);
        map = false;
    }
}

// Unlike Selectmap this closes whatever the flag says, and clears it so that the next Selectmap
// opens.
void MenuManager::CloseSelectMap() {
    Show(chooseMap, false);
    Show(menu, true);
    map = false;
}

void MenuManager::Static() {
    Flip(is_Statics, statics);
}
void MenuManager::Stastic() {
    Flip(isStatic, statics);
}
void MenuManager::Powerup() {
    Flip(isPowerUp, powerup);
}
void MenuManager::ExitGame() {
    world().RequestQuit();
}

// Names must match exactly, odd spellings included; an unknown one does nothing and returns false.
bool MenuManager::CallOperation(std::string_view name) {
    if (name == "NewGame")
        NewGame();
    else if (name == "ChosseCharacter")
        ChosseCharacter();
    else if (name == "SelectWarrior")
        SelectWarrior();
    else if (name == "SelectBooman")
        SelectBooman();
    else if (name == "SelectArcher")
        SelectArcher();
    else if (name == "SelectRogue")
        SelectRogue();
    else if (name == "SelectMage")
        SelectMage();
    else if (name == "SelectArbelist")
        SelectArbelist();
    else if (name == "SelectDoctor")
        SelectDoctor();
    else if (name == "Selectmap")
        Selectmap();
    else if (name == "CloseSelectMap")
        CloseSelectMap();
    else if (name == "Static")
        Static();
    else if (name == "Stastic")
        Stastic();
    else if (name == "Powerup")
        Powerup();
    else if (name == "ExitGame")
        ExitGame();
    else
        return false;
    return true;
}

} // namespace game
