#pragma once
// The menu scene's values: power-up prices and per-level values, hero prices, settings entries, and
// the continue's numbers for the run scene.
//
// Power-up arrays: prices are indexed by the level being bought and hold max + 1 entries (the last
// one is what the price label shows once the top level is owned); values are indexed by the level
// owned, entry 0 being the value with nothing bought. Damage and attack speed are factors (entry 0
// is 1: a 0 would zero the hero's damage); the other arrays start at 0.
#include <array>
#include <string>
#include <vector>

namespace content {

struct PowerUpDef {
    int lv_BuffDamagesMax = 2;
    std::vector<int> price_BuffDamage{300, 900, 0};
    std::vector<float> damage{1.0f, 1.1f, 1.25f};

    int lv_Buff_AtkSpeed_Max = 2;
    std::vector<int> price_Buff_AtkSpeed{300, 900, 0};
    std::vector<float> atk_speed{1.0f, 1.1f, 1.2f};

    int lv_MoveSpeed_Max = 2;
    std::vector<int> price_MoveSpeed{200, 600, 0};
    std::vector<float> MoveSpeed{0.0f, 0.5f, 1.0f};

    int lv_HP_Max = 2;
    std::vector<int> price_HP{250, 750, 0};
    std::vector<int> HP{0, 20, 50};

    /// Experience: +0.1 per level.
    int lv_FlowerBurdsMax = 2;
    std::vector<int> price_FlowerBurds{400, 1000, 0};

    /// Regeneration: +0.005 per level.
    int lv_RegenMax = 3;
    std::vector<int> price_Regen{300, 700, 1500, 0};

    /// Rerolls per run: +1 per level.
    int lv_RerollMax = 3;
    std::vector<int> price_Reroll{500, 1000, 2000, 0};

    /// Magnet range: +1 per level.
    int lv_GodHand_Max = 3;
    std::vector<int> price_GodHand{400, 900, 1800, 0};

    int lv_Luck_Max = 3;
    std::vector<int> price_Luck{300, 700, 1500, 0};
    std::vector<float> luck{0.0f, 0.03f, 0.06f, 0.1f};

    /// Extra continues per run.
    int lv_Revive_Max = 3;
    std::vector<int> price_Revive{500, 1200, 2500, 0};
    std::vector<int> Revive{0, 1, 2, 3};

    int lv_Armor_Max = 3;
    std::vector<int> price_Armor{400, 1000, 2000, 0};
    std::vector<int> Armor{0, 1, 2, 3};
};

/// CharacterManager's scene values.
struct HeroShopDef {
    int pirceAberlis = 1500;
    int pirceDoctor = 2500;
};

/// SettingManager's scene values: the quality list with the renderer preset of each entry, and the
/// resolution list (its order is the one SetScreenRes reads).
struct SettingsDef {
    std::vector<std::string> qualityNames{"Low", "Medium", "High"};
    std::vector<int> quality{0, 1, 2};
    int defaultQuality = 2;
    std::vector<std::string> resolutionNames{"1920 x 1080", "1280 x 720", "800 x 480"};
    int defaultResolution = 1;
};

/// ADSManager's scene values.
struct ContinueDef {
    int countDie = 4;
    float timeBatu = 5.0f;
};

inline const PowerUpDef kPowerUps{};
inline constexpr HeroShopDef kHeroShop{};
inline constexpr ContinueDef kContinue{};

} // namespace content
