/*
 * Moves progress between the SaveManager's fields and the SaveStore service. Loading goes through
 * Read, so the fields' initial values stand in for keys not yet saved. Apart from SaveSetting, the
 * writers store the fields as they are, so a caller assigns the fields first and saves afterwards,
 * as PowerUpManager::Store does. Multi-key writers group their keys in a transaction, and
 * SaveTogether puts an outer one around several writers. Without a store, nothing is read or
 * written and the fields keep their values.
 */
#include "game/meta/SaveManager.h"

#include <optional>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/SaveStore.h"

namespace game {

namespace {

// A key the file lacks leaves the field as it is.
void Read(const engine::SaveStore& store, std::string_view key, int32_t& field) {
    // The overloads let the field's type choose the matching typed load, so changing a field's
    // type also changes how its key is read.
    if (store.KeyExists(key)) field = store.LoadInt(key, field);
}
void Read(const engine::SaveStore& store, std::string_view key, float& field) {
    if (store.KeyExists(key)) field = store.LoadFloat(key, field);
}
void Read(const engine::SaveStore& store, std::string_view key, bool& field) {
    if (store.KeyExists(key)) field = store.LoadBool(key, field);
}

} // namespace

// Reads only the record time, gold and kills. Hero unlocks and power-ups stay at their initial
// values until loadCharacter and LoadPowerup are called.
void SaveManager::OnCreate() {
    LoadTimeStage1();
    Load();
}

// Can be called repeatedly; each call replaces unsaved gold and kills with the stored ones where
// the keys exist. bestKills ends up no lower than EnemyDie: stored values of 40 and 55 give 55.
void SaveManager::Load() {
    const auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    Read(*store, "gold", Gold);
    Read(*store, "enemydie", EnemyDie);
    Read(*store, "bestkills", bestKills);
    // Saves from before the best-kills key: the kill record was one run's count.
    if (EnemyDie > bestKills) bestKills = EnemyDie;
}

// Kept apart from Save, which does not write this key.
void SaveManager::SaveBestKills() {
    if (auto* store = world().Service<engine::SaveStore>()) store->SaveInt("bestkills", bestKills);
}

void SaveManager::Save() {
    if (auto* store = world().Service<engine::SaveStore>()) {
        engine::SaveStore::Transaction tx(*store);
        store->SaveInt("gold", Gold);
        store->SaveInt("enemydie", EnemyDie);
        tx.Commit();
    }
    // Outside the store check, so the preferences copy of the gold is refreshed even when there is
    // no store.
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("Gold", Gold);
}

void SaveManager::loadCharacter() {
    const auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    Read(*store, "PlagueDoctor", isPlagueDoctor);
    Read(*store, "Aberlis", isAberlis);
}

// Writes both flags whichever one changed, so loadCharacter should have run first or a stored
// unlock could be overwritten with the initial value.
void SaveManager::SaveCharacter() {
    auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    engine::SaveStore::Transaction tx(*store);
    store->SaveBool("PlagueDoctor", isPlagueDoctor);
    store->SaveBool("Aberlis", isAberlis);
    tx.Commit();
}

// The keys must match SavePowerup's letter for letter, including "Lv_Armor" with its small v; a
// renamed key would leave its field unloaded.
void SaveManager::LoadPowerup() {
    const auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    Read(*store, "ExpGain", ExpGain);
    Read(*store, "LV_FlowerBurds", lv_FlowerBurds);
    Read(*store, "LV_BuffDamage", lv_BuffDamage);
    Read(*store, "Regen", Regen);
    Read(*store, "LV_Regen", lv_Regen);
    Read(*store, "Reroll", Reroll);
    Read(*store, "LV_Reroll", lv_Reroll);
    Read(*store, "Godhand", rangeGodhand);
    Read(*store, "LV_Godhand", lv_GodHand);
    Read(*store, "LV_AtkSpeed", lv_AtkSpeed);
    Read(*store, "LV_MoveSpeed", lv_MoveSpeed);
    Read(*store, "LV_HP", lv_HP);
    Read(*store, "LV_Luck", lv_Luck);
    Read(*store, "LV_Revive", lv_Revive);
    Read(*store, "Lv_Armor", lv_Armor);
}

// Writes all the power-up fields, not just the one bought. LoadPowerup has to come first, as in
// PowerUpManager::OnCreate, or initial values would replace the stored levels.
void SaveManager::SavePowerup() {
    auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    engine::SaveStore::Transaction tx(*store);
    store->SaveInt("LV_FlowerBurds", lv_FlowerBurds);
    store->SaveFloat("ExpGain", ExpGain);
    store->SaveInt("LV_BuffDamage", lv_BuffDamage);
    store->SaveInt("LV_Regen", lv_Regen);
    store->SaveFloat("Regen", Regen);
    store->SaveInt("LV_Reroll", lv_Reroll);
    store->SaveInt("Reroll", Reroll);
    store->SaveInt("LV_Godhand", lv_GodHand);
    store->SaveInt("Godhand", rangeGodhand);
    store->SaveInt("LV_AtkSpeed", lv_AtkSpeed);
    store->SaveInt("LV_MoveSpeed", lv_MoveSpeed);
    store->SaveInt("LV_HP", lv_HP);
    store->SaveInt("LV_Luck", lv_Luck);
    store->SaveInt("LV_Revive", lv_Revive);
    store->SaveInt("Lv_Armor", lv_Armor);
    tx.Commit();
}

// Does not compare with the stored time; whether the new one is a record is for the caller to
// decide before setting the fields.
void SaveManager::SaveTimeStage1() {
    auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    engine::SaveStore::Transaction tx(*store);
    // Minutes and seconds form one time, so they share a transaction to avoid mixing an old half
    // with a new one.
    store->SaveFloat("minutes1", minutes1);
    store->SaveFloat("seconds1", seconds1);
    tx.Commit();
}

void SaveManager::LoadTimeStage1() {
    const auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    Read(*store, "minutes1", minutes1);
    Read(*store, "seconds1", seconds1);
}

// Takes its values from the preferences rather than from fields, and writes 0 for both toggles
// when there is no preferences service.
void SaveManager::SaveSetting() {
    auto* store = world().Service<engine::SaveStore>();
    if (!store) return;
    const auto* prefs = world().Service<engine::Preferences>();
    engine::SaveStore::Transaction tx(*store);
    store->SaveInt("Toggle_Music", prefs ? prefs->GetInt("Toggle_Music") : 0);
    store->SaveInt("Toggle_SoundEffect", prefs ? prefs->GetInt("Toggle_SoundEffect") : 0);
    tx.Commit();
}

// Runs the steps in the order given. They still run without a store, since Save also updates the
// preferences.
void SaveManager::SaveTogether(std::initializer_list<void (SaveManager::*)()> steps) {
    auto* store = world().Service<engine::SaveStore>();
    // Optional because a transaction needs a store, and declared out here so that it stays open
    // until all steps have run.
    std::optional<engine::SaveStore::Transaction> tx;
    if (store) tx.emplace(*store);
    for (auto step : steps)
        (this->*step)();
    // Comes after the steps, which commit their own transactions while this one is still open.
    if (tx) tx->Commit();
}

// SaveTogether cannot be reached by name, as it needs a list of steps.
bool SaveManager::CallOperation(std::string_view name) {
    if (name == "Load")
        Load();
    else if (name == "Save")
        Save();
    else if (name == "SaveBestKills")
        SaveBestKills();
    else if (name == "loadCharacter")
        loadCharacter();
    else if (name == "SaveCharacter")
        SaveCharacter();
    else if (name == "LoadPowerup")
        LoadPowerup();
    else if (name == "SavePowerup")
        SavePowerup();
    else if (name == "SaveTimeStage1")
        SaveTimeStage1();
    else if (name == "LoadTimeStage1")
        LoadTimeStage1();
    else if (name == "SaveSetting")
        SaveSetting();
    else
        return false;
    return true;
}

} // namespace game
