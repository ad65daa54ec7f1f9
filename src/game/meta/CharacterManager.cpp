/*
 * Writes the chosen hero's id and keeps the unlock state of two locked heroes. OnCreate copies the
 * saved flags into `Doctor` and `Aberlis`; an unlock sets both the local flag and the saved one.
 * Update redraws the controls from the local flags, so the unlock code never touches the buttons
 * itself.
 */
#include "game/meta/CharacterManager.h"

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/ads/ADS_Video.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"

namespace game {

namespace {

void Show(const engine::Ref<engine::Entity>& object, bool on) {
    if (auto* go = object.Get()) go->Activate(on);
}

} // namespace

void CharacterManager::OnCreate() {
    SaveManager* save = saveManager.Get();
    // Without a save both flags keep the values they had.
    if (!save) return;
    save->loadCharacter();
    Doctor = save->isPlagueDoctor;
    Aberlis = save->isAberlis;
}

void CharacterManager::Update() {
    auto lockedHero = [this](bool unlocked, const engine::Ref<engine::Entity>& owned,
                             const engine::Ref<engine::Entity>& buy, const engine::Ref<engine::Entity>& ads) {
        Show(owned, unlocked);
        Show(buy, !unlocked);
        // This button is only ever hidden here. For a locked hero on mobile it stays as the scene
        // left it.
        if (unlocked || !IsMobile) Show(ads, false);
    };
    lockedHero(Aberlis, AberlisBuyed, AberlisBuy, AberlisBuyByAds);
    lockedHero(Doctor, DoctorBuyed, DoctorBuy, DoctorBuyByAds);
}

void CharacterManager::WriteHero(int32_t id) {
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("IDChar", id);
}

void CharacterManager::SelectWarrior() {
    WriteHero(0);
}
void CharacterManager::SelectBooman() {
    WriteHero(1);
}
void CharacterManager::SelectArcher() {
    WriteHero(2);
}
void CharacterManager::SelectRogue() {
    WriteHero(3);
}
void CharacterManager::SelectMage() {
    WriteHero(4);
}
void CharacterManager::SelectArbelist() {
    WriteHero(5);
}

void CharacterManager::SelectDoctor() {
    // Buying does not select: after a successful purchase "IDChar" is unchanged until this runs
    // again and writes 6.
    if (Doctor)
        WriteHero(6);
    else
        BuyDoctor();
}

// The member pointer picks which saved flag to set, so both heroes share this path.
void CharacterManager::Buy(int32_t price, bool& unlocked, bool SaveManager::*saved) {
    MainMenu* m = menu.Get();
    // Checked before anything changes, so a refused purchase leaves gold and flags alone. The
    // exact price is enough: 500 gold pays for a price of 500 and leaves 0.
    if (!m || m->Gold < price) return;
    m->Gold -= price;
    unlocked = true;
    SaveManager* save = saveManager.Get();
    if (!save) return;
    save->*saved = true;
    // The menu holds the balance that was just reduced. It has to be copied before the save below,
    // or the hero would be stored as unlocked with the old gold.
    save->Gold = m->Gold;
    save->SaveTogether({&SaveManager::SaveCharacter, &SaveManager::Save});
}

void CharacterManager::UnlockByAds(bool& unlocked, bool SaveManager::*saved) {
    if (auto* ads = _adsVideo.Get()) ads->PlayRewardVideo();
    unlocked = true;
    if (SaveManager* save = saveManager.Get()) {
        save->*saved = true;
        // No gold moves on this path, so only the character data is written.
        save->SaveCharacter();
    }
}

void CharacterManager::BuyDoctor() {
    Buy(pirceDoctor, Doctor, &SaveManager::isPlagueDoctor);
}
void CharacterManager::BuyAberlis() {
    Buy(pirceAberlis, Aberlis, &SaveManager::isAberlis);
}
void CharacterManager::BuyDoctorByADS() {
    UnlockByAds(Doctor, &SaveManager::isPlagueDoctor);
}
void CharacterManager::BuyAberlisByADS() {
    UnlockByAds(Aberlis, &SaveManager::isAberlis);
}

// Names must match exactly. True means the name was known, not that a purchase went through.
bool CharacterManager::CallOperation(std::string_view name) {
    if (name == "SelectWarrior")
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
    else if (name == "BuyDoctor")
        BuyDoctor();
    else if (name == "BuyAberlis")
        BuyAberlis();
    else if (name == "BuyDoctorByADS")
        BuyDoctorByADS();
    else if (name == "BuyAberlisByADS")
        BuyAberlisByADS();
    else
        return false;
    return true;
}

} // namespace game
