#pragma once
// The power-up shop: levels, prices and per-level values of the eleven permanent power-ups. Keeps the
// save file up to date and publishes each current value under its "PW_" preferences key, which the
// run reads at its start. Gold spent is the main menu's.
//
// Array sizes (scene data): a price array holds at least max + 1 entries (indexed by the level being
// bought, and by the new level for its label); a value array holds max + 1 entries, entry 0 being the
// value with nothing bought. `damage` and `atk_speed` are factors: their entry 0 is 1.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/UiText.h"

namespace game {

/// Experience and regeneration grow by a fixed step per level bought.
inline constexpr float kExpPerLevel = 0.1f;
inline constexpr float kRegenPerLevel = 0.005f;

class MainMenu;
class SaveManager;

class PowerUpManager : public engine::Behaviour<PowerUpManager> {
  public:
    using Label = engine::Ref<engine::UiText>;

    engine::Ref<MainMenu> menu;
    engine::Ref<SaveManager> save;

    int32_t lv_BuffDamagesMax = 2, lv_BuffDamage = 0;
    std::vector<int32_t> price_BuffDamage;
    std::vector<float> damage;
    Label t_price_BuffDamage, t_lv_BuffDamage;

    int32_t lv_Buff_AtkSpeed_Max = 2, lv_Buff_AtkSpeed = 0;
    std::vector<int32_t> price_Buff_AtkSpeed;
    std::vector<float> atk_speed;
    Label t_price_Buff_AtkSpeed, t_lv_Buff_AtkSpeed;

    int32_t lv_MoveSpeed_Max = 2, lv_MoveSpeed = 0;
    std::vector<int32_t> price_MoveSpeed;
    std::vector<float> MoveSpeed;
    Label t_price_MoveSpeed, t_lv_MoveSpeed;

    int32_t lv_HP_Max = 2, lv_HP = 0;
    std::vector<int32_t> price_HP;
    std::vector<int32_t> HP;
    Label t_price_HP, t_lv_HP;

    int32_t lv_FlowerBurdsMax = 2, lv_FlowerBurds = 0;
    std::vector<int32_t> price_FlowerBurds;
    float expGain = 0.1f;
    Label t_price_FlowerBurds, t_lv_FlowerBurds;

    int32_t lv_RegenMax = 3, lv_Regen = 0;
    std::vector<int32_t> price_Regen;
    float regen = 0.1f;
    Label t_price_Regen, t_lv_Regen;

    int32_t lv_RerollMax = 3, lv_Reroll = 0;
    std::vector<int32_t> price_Reroll;
    int32_t CountReroll = 1;
    Label t_price_Reroll, t_lv_Reroll;

    int32_t lv_GodHand_Max = 3, lv_GodHand = 0;
    std::vector<int32_t> price_GodHand;
    int32_t RangeGodHand = 1;
    Label t_price_GodHand, t_lv_GodHand;

    int32_t lv_Luck_Max = 3, lv_Luck = 0;
    std::vector<int32_t> price_Luck;
    std::vector<float> luck;
    Label t_price_Luck, t_lv_Luck;

    int32_t lv_Revive_Max = 3, lv_Revive = 0;
    std::vector<int32_t> price_Revive;
    std::vector<int32_t> Revive;
    Label t_price_Revive, t_lv_Revive;

    int32_t lv_Armor_Max = 3, lv_Armor = 0;
    std::vector<int32_t> price_Armor;
    std::vector<int32_t> Armor;
    Label t_price_Armor, t_lv_Armor;

    /// Loads the saved levels and rewrites all eleven "PW_" keys from them.
    void OnCreate() override;
    /// Every price label shows the price of the next purchase.
    void Start() override;
    /// Level labels: "LV: " and the level, or "LV MAX".
    void Update() override;

    void UP_BuffDamage();
    void UP_AtkSpeed();
    void UP_MoveSpeed();
    void UP_HP();
    void UP_Flower();
    void UP_Regen();
    void UP_Reroll();
    void UP_GodHand();
    void UP_Luck();
    void UP_Revive();
    void UP_Armor();

    bool CallOperation(std::string_view name) override;

  private:
    /// Steps common to every purchase: the checks, the price label, paying and the new level.
    bool Pay(int32_t& level, int32_t max, const std::vector<int32_t>& price, const Label& priceLabel);
    /// Copies the menu's gold and `level` into the save field, then writes gold and levels.
    void Store(int32_t level, int32_t SaveManager::*savedLevel);
    void PublishAll();
};

} // namespace game
