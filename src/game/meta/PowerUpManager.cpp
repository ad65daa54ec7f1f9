/*
 * Sells permanent upgrades and keeps four places in step: the level members here, the menu's gold,
 * the SaveManager's fields and the "PW_" preferences. OnCreate copies the saved state in and
 * publishes it, and Start then fills the price labels from those levels. Each UP_ method runs Pay
 * first and stops if it refuses, then publishes the new value, and ends with Store, which writes
 * the save. Some values are looked up in arrays by level, while experience, regeneration, reroll
 * and god hand keep a running value that is saved beside the level.
 */
#include "game/meta/PowerUpManager.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/meta/MainMenu.h"
#include "game/meta/SaveManager.h"

namespace game {

namespace {

// A level outside a short scene array reads the array's neutral default instead of past its end.
template <class T> T At(const std::vector<T>& values, int32_t index, T fallback) {
    // With values {1, 1.2}, index 1 gives 1.2, while index 2 or -1 falls through to the warning
    // and the fallback.
    if (index >= 0 && static_cast<size_t>(index) < values.size()) return values[static_cast<size_t>(index)];
    engine::log::WarnOnce("PowerUpManager.size",
                          "power-up shop: a price or value array is shorter than its levels");
    // Callers pass a fallback that changes nothing: 1 for factors, 0 for amounts that are added
    // and for prices.
    return fallback;
}

void ShowLevel(const PowerUpManager::Label& label, int32_t level, int32_t max) {
    if (auto* t = label.Get()) t->text = level == max ? "LV MAX" : "LV: " + std::to_string(level);
}

// `index` is the current level, since the entry at a level is the cost of leaving it. An array
// that is too short shows 0.
void ShowPrice(const PowerUpManager::Label& label, const std::vector<int32_t>& price, int32_t index) {
    if (auto* t = label.Get()) t->text = std::to_string(At(price, index, 0));
}

} // namespace

// Without a save the members keep their scene values, and these are still published.
void PowerUpManager::OnCreate() {
    SaveManager* s = save.Get();
    if (s) {
        // Must come before the copies below, which would otherwise take the SaveManager's unloaded
        // fields.
        s->LoadPowerup();
        lv_Reroll = s->lv_Reroll;
        lv_GodHand = s->lv_GodHand;
        lv_FlowerBurds = s->lv_FlowerBurds;
        lv_BuffDamage = s->lv_BuffDamage;
        lv_Regen = s->lv_Regen;
        lv_Buff_AtkSpeed = s->lv_AtkSpeed;
        lv_MoveSpeed = s->lv_MoveSpeed;
        lv_HP = s->lv_HP;
        lv_Luck = s->lv_Luck;
        lv_Revive = s->lv_Revive;
        lv_Armor = s->lv_Armor;
        // These four are stored values, not worked out from the levels, so they have to be copied
        // as well.
        expGain = s->ExpGain;
        regen = s->Regen;
        CountReroll = s->Reroll;
        RangeGodHand = s->rangeGodhand;
    }
    PublishAll();
}

// Writes every key even at level 0, so a value left in the preferences by earlier progress cannot
// linger.
void PowerUpManager::PublishAll() {
    auto* prefs = world().Service<engine::Preferences>();
    if (!prefs) return;
    prefs->SetFloat("PW_Regen", regen);
    prefs->SetFloat("PW_Exp", expGain);
    prefs->SetFloat("PW_Damage", At(damage, lv_BuffDamage, 1.0f));
    prefs->SetFloat("PW_AtkSpeed", At(atk_speed, lv_Buff_AtkSpeed, 1.0f));
    prefs->SetFloat("PW_MoveSpeed", At(MoveSpeed, lv_MoveSpeed, 0.0f));
    prefs->SetInt("PW_HP", At(HP, lv_HP, 0));
    prefs->SetInt("PW_Reroll", CountReroll);
    prefs->SetInt("PW_Godhand", RangeGodHand);
    prefs->SetFloat("PW_Luck", At(luck, lv_Luck, 0.0f));
    prefs->SetInt("PW_Revive", At(Revive, lv_Revive, 0));
    prefs->SetInt("PW_Armor", At(Armor, lv_Armor, 0));
}

// Relies on OnCreate having set the levels. Afterwards a price label changes only in Pay.
void PowerUpManager::Start() {
    ShowPrice(t_price_BuffDamage, price_BuffDamage, lv_BuffDamage);
    ShowPrice(t_price_Buff_AtkSpeed, price_Buff_AtkSpeed, lv_Buff_AtkSpeed);
    ShowPrice(t_price_MoveSpeed, price_MoveSpeed, lv_MoveSpeed);
    ShowPrice(t_price_HP, price_HP, lv_HP);
    ShowPrice(t_price_FlowerBurds, price_FlowerBurds, lv_FlowerBurds);
    ShowPrice(t_price_Regen, price_Regen, lv_Regen);
    ShowPrice(t_price_Reroll, price_Reroll, lv_Reroll);
    ShowPrice(t_price_GodHand, price_GodHand, lv_GodHand);
    ShowPrice(t_price_Luck, price_Luck, lv_Luck);
    ShowPrice(t_price_Revive, price_Revive, lv_Revive);
    ShowPrice(t_price_Armor, price_Armor, lv_Armor);
}

// Polling the levels each frame is why Pay does not touch the level labels.
void PowerUpManager::Update() {
    ShowLevel(t_lv_BuffDamage, lv_BuffDamage, lv_BuffDamagesMax);
    ShowLevel(t_lv_Buff_AtkSpeed, lv_Buff_AtkSpeed, lv_Buff_AtkSpeed_Max);
    ShowLevel(t_lv_MoveSpeed, lv_MoveSpeed, lv_MoveSpeed_Max);
    ShowLevel(t_lv_HP, lv_HP, lv_HP_Max);
    ShowLevel(t_lv_FlowerBurds, lv_FlowerBurds, lv_FlowerBurdsMax);
    ShowLevel(t_lv_Regen, lv_Regen, lv_RegenMax);
    ShowLevel(t_lv_Reroll, lv_Reroll, lv_RerollMax);
    ShowLevel(t_lv_GodHand, lv_GodHand, lv_GodHand_Max);
    ShowLevel(t_lv_Luck, lv_Luck, lv_Luck_Max);
    ShowLevel(t_lv_Revive, lv_Revive, lv_Revive_Max);
    ShowLevel(t_lv_Armor, lv_Armor, lv_Armor_Max);
}

// Returns false with nothing changed when there is no menu, the level is at its maximum, no price
// exists or gold is short. `level` refers to the caller's own member, so after true the caller
// already reads the new level. With prices {100, 200, 300}, level 0 and 150 gold, the label turns
// to 200, gold drops to 50 and the level becomes 1; the next attempt costs 200 and is refused.
bool PowerUpManager::Pay(int32_t& level, int32_t max, const std::vector<int32_t>& price,
                         const Label& priceLabel) {
    MainMenu* m = menu.Get();
    if (!m || level >= max) return false;
    const int32_t cost = At(price, level, 0);
    // The size check matters because At answers 0 for a missing price, which would make the level
    // free.
    if (static_cast<size_t>(level) >= price.size() || m->Gold < cost) return false;
    // Uses level + 1 because the level has not been raised yet. Buying the last level reads entry
    // `max`, hence the extra price entry.
    ShowPrice(priceLabel, price, level + 1);
    m->Gold -= cost;
    level += 1;
    return true;
}

// The member pointer picks which saved level receives `level`. Any other save field that belongs
// to the purchase must be set before this call, because the write happens here.
void PowerUpManager::Store(int32_t level, int32_t SaveManager::*savedLevel) {
    SaveManager* s = save.Get();
    if (!s) return;
    // Save writes the SaveManager's own gold, so the amount left after paying has to be copied
    // there first.
    if (MainMenu* m = menu.Get()) s->Gold = m->Gold;
    s->*savedLevel = level;
    // One outer transaction spans both steps, as the gold spent and the level gained belong
    // together.
    s->SaveTogether({&SaveManager::Save, &SaveManager::SavePowerup});
}

// The lookup follows Pay, so it reads the entry of the level just bought: from level 0 to 1 it
// publishes damage[1].
void PowerUpManager::UP_BuffDamage() {
    if (!Pay(lv_BuffDamage, lv_BuffDamagesMax, price_BuffDamage, t_price_BuffDamage)) return;
    if (auto* prefs = world().Service<engine::Preferences>())
        prefs->SetFloat("PW_Damage", At(damage, lv_BuffDamage, 1.0f));
    Store(lv_BuffDamage, &SaveManager::lv_BuffDamage);
}

void PowerUpManager::UP_AtkSpeed() {
    if (!Pay(lv_Buff_AtkSpeed, lv_Buff_AtkSpeed_Max, price_Buff_AtkSpeed, t_price_Buff_AtkSpeed)) return;
    if (auto* prefs = world().Service<engine::Preferences>())
        prefs->SetFloat("PW_AtkSpeed", At(atk_speed, lv_Buff_AtkSpeed, 1.0f));
    Store(lv_Buff_AtkSpeed, &SaveManager::lv_AtkSpeed);
}

// This value is added rather than multiplied, so its neutral fallback is 0, not 1.
void PowerUpManager::UP_MoveSpeed() {
    if (!Pay(lv_MoveSpeed, lv_MoveSpeed_Max, price_MoveSpeed, t_price_MoveSpeed)) return;
    if (auto* prefs = world().Service<engine::Preferences>())
        prefs->SetFloat("PW_MoveSpeed", At(MoveSpeed, lv_MoveSpeed, 0.0f));
    Store(lv_MoveSpeed, &SaveManager::lv_MoveSpeed);
}

void PowerUpManager::UP_HP() {
    if (!Pay(lv_HP, lv_HP_Max, price_HP, t_price_HP)) return;
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("PW_HP", At(HP, lv_HP, 0));
    Store(lv_HP, &SaveManager::lv_HP);
}

void PowerUpManager::UP_Flower() {
    if (!Pay(lv_FlowerBurds, lv_FlowerBurdsMax, price_FlowerBurds, t_price_FlowerBurds)) return;
    // Computed afresh from the level, not added to the old value: level 2 gives 2 * 0.1 = 0.2.
    expGain = static_cast<float>(lv_FlowerBurds) * kExpPerLevel;
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetFloat("PW_Exp", expGain);
    // Set before Store, whose SavePowerup step writes ExpGain together with the level.
    if (SaveManager* s = save.Get()) s->ExpGain = expGain;
    Store(lv_FlowerBurds, &SaveManager::lv_FlowerBurds);
}

void PowerUpManager::UP_Regen() {
    if (!Pay(lv_Regen, lv_RegenMax, price_Regen, t_price_Regen)) return;
    // Same scheme with a smaller step: level 3 gives 3 * 0.005 = 0.015.
    regen = static_cast<float>(lv_Regen) * kRegenPerLevel;
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetFloat("PW_Regen", regen);
    if (SaveManager* s = save.Get()) s->Regen = regen;
    Store(lv_Regen, &SaveManager::lv_Regen);
}

void PowerUpManager::UP_Reroll() {
    if (!Pay(lv_Reroll, lv_RerollMax, price_Reroll, t_price_Reroll)) return;
    // Counts up from the stored number instead of deriving it from the level, so a starting count
    // of 1 becomes 2 with the first purchase.
    CountReroll += 1;
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("PW_Reroll", CountReroll);
    if (SaveManager* s = save.Get()) s->Reroll = CountReroll;
    Store(lv_Reroll, &SaveManager::lv_Reroll);
}

void PowerUpManager::UP_GodHand() {
    if (!Pay(lv_GodHand, lv_GodHand_Max, price_GodHand, t_price_GodHand)) return;
    // A running count like CountReroll, so it too must go into the save field before Store.
    RangeGodHand += 1;
    if (auto* prefs = world().Service<engine::Preferences>()) prefs->SetInt("PW_Godhand", RangeGodHand);
    if (SaveManager* s = save.Get()) s->rangeGodhand = RangeGodHand;
    Store(lv_GodHand, &SaveManager::lv_GodHand);
}

void PowerUpManager::UP_Luck() {
    if (!Pay(lv_Luck, lv_Luck_Max, price_Luck, t_price_Luck)) return;
    if (auto* prefs = world().Service<engine::Preferences>())
        prefs->SetFloat("PW_Luck", At(luck, lv_Luck, 0.0f));
    Store(lv_Luck, &SaveManager::lv_Luck);
}

// The published number comes from the Revive array, so it need not equal the level.
void PowerUpManager::UP_Revive() {
    if (!Pay(lv_Revive, lv_Revive_Max, price_Revive, t_price_Revive)) return;
    if (auto* prefs = world().Service<engine::Preferences>())
        prefs->SetInt("PW_Revive", At(Revive, lv_Revive, 0));
    Store(lv_Revive, &SaveManager::lv_Revive);
}

void PowerUpManager::UP_Armor() {
    if (!Pay(lv_Armor, lv_Armor_Max, price_Armor, t_price_Armor)) return;
    if (auto* prefs = world().Service<engine::Preferences>())
        prefs->SetInt("PW_Armor", At(Armor, lv_Armor, 0));
    Store(lv_Armor, &SaveManager::lv_Armor);
}

// True means the name was known, not that the purchase went through; a refused Pay still returns
// true.
bool PowerUpManager::CallOperation(std::string_view name) {
    if (name == "UP_BuffDamage")
        UP_BuffDamage();
    else if (name == "UP_AtkSpeed")
        UP_AtkSpeed();
    else if (name == "UP_MoveSpeed")
        UP_MoveSpeed();
    else if (name == "UP_HP")
        UP_HP();
    else if (name == "UP_Flower")
        UP_Flower();
    else if (name == "UP_Regen")
        UP_Regen();
    else if (name == "UP_Reroll")
        UP_Reroll();
    else if (name == "UP_GodHand")
        UP_GodHand();
    else if (name == "UP_Luck")
        UP_Luck();
    else if (name == "UP_Revive")
        UP_Revive();
    else if (name == "UP_Armor")
        UP_Armor();
    else
        return false;
    return true;
}

} // namespace game
