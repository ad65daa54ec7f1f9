#pragma once
// Hero choice ("IDChar") and the unlocking of the two locked heroes with gold or by advertisement,
// on the object named "CharacterManager".
#include <cstdint>
#include <string_view>

#include "engine/core/Entity.h"

namespace game {

class SaveManager;
class MainMenu;
class ADS_Mob;
class ADS_Video;

class CharacterManager : public engine::Behaviour<CharacterManager> {
  public:
    engine::Ref<SaveManager> saveManager;
    /// Scene value: the advertisement unlock buttons are left to the scene only on mobile.
    bool IsMobile = false;
    /// Whose Gold pays for unlocks.
    engine::Ref<MainMenu> menu;
    /// Not used here.
    engine::Ref<ADS_Mob> _ads;
    /// Plays the unlock advertisement.
    engine::Ref<ADS_Video> _adsVideo;
    /// Not used.
    int32_t idChar = 0;
    /// Scene values: gold price of each locked hero.
    int32_t pirceDoctor = 0;
    int32_t pirceAberlis = 0;
    bool Doctor = false;
    bool Aberlis = false;
    // Per locked hero: the "owned" marker, the buy-with-gold button, the unlock-by-advertisement button.
    engine::Ref<engine::Entity> DoctorBuyed, DoctorBuy, DoctorBuyByAds;
    engine::Ref<engine::Entity> AberlisBuyed, AberlisBuy, AberlisBuyByAds;

    /// loadCharacter() of the save, then the two unlock flags from it.
    void OnCreate() override;
    /// Shows each locked hero's owned marker or its buy controls.
    void Update() override;

    void SelectWarrior();
    void SelectBooman();
    void SelectArcher();
    void SelectRogue();
    void SelectMage();
    /// Writes 5 unconditionally; the menu checks the unlock first.
    void SelectArbelist();
    /// Writes 6 when the Plague Doctor is unlocked, otherwise tries to buy it.
    void SelectDoctor();

    /// Gold purchases: nothing without enough gold; otherwise pay, unlock, save.
    void BuyDoctor();
    void BuyAberlis();
    /// Plays the rewarded advertisement and unlocks at once, without waiting for it or paying.
    void BuyDoctorByADS();
    void BuyAberlisByADS();

    bool CallOperation(std::string_view name) override;

  private:
    void WriteHero(int32_t id);
    void Buy(int32_t price, bool& unlocked, bool SaveManager::*saved);
    void UnlockByAds(bool& unlocked, bool SaveManager::*saved);
};

} // namespace game
