#pragma once
// Panel navigation of the menu scene: main menu, hero choice, map choice, shop and statistics.
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class CharacterManager;

class MenuManager : public engine::Behaviour<MenuManager> {
  public:
    engine::Ref<CharacterManager> character;
    engine::Ref<engine::Entity> menu, statics, chooseCharacter, chooseMap, powerup;
    /// Not used.
    engine::Ref<engine::Entity> selectMap;

    /// Finds the CharacterManager on the object named "CharacterManager".
    void Start() override;

    /// Main menu -> hero choice.
    void NewGame();
    /// Hero choice -> main menu.
    void ChosseCharacter();
    void SelectWarrior();
    void SelectBooman();
    void SelectArcher();
    void SelectRogue();
    void SelectMage();
    /// Locked: tries to buy and stops there; unlocked: selects and opens the map choice.
    void SelectArbelist();
    void SelectDoctor();
    /// Toggles the map choice.
    void Selectmap();
    void CloseSelectMap();
    /// Two statistics toggles, each with its own flag.
    void Static();
    void Stastic();
    void Powerup();
    void ExitGame();

    bool CallOperation(std::string_view name) override;

  private:
    void Pick(void (CharacterManager::*select)());
    void PickLocked(bool CharacterManager::*unlocked, void (CharacterManager::*buy)(),
                    void (CharacterManager::*select)());

    bool is_Statics = false;
    bool isPowerUp = false;
    bool isStatic = false;
    bool map = false;
};

} // namespace game
