#include "content/meta/PreferenceCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "content/meta/HeroRoster.h"
#include "content/meta/MetaTuning.h"
#include "engine/storage/Preferences.h"
#include "game/meta/PowerUpManager.h"

namespace content {

namespace {

struct KeyRange {
    const char* key;
    bool isInt;
    float lo, hi;
    /// A choice out of its list falls back to the first entry; a number is clamped.
    bool isChoice = false;
};

template <typename T> KeyRange Across(const char* key, const std::vector<T>& values, bool isInt) {
    const auto [lo, hi] = std::minmax_element(values.begin(), values.end());
    return {key, isInt, static_cast<float>(*lo), static_cast<float>(*hi)};
}

// What the shop can publish: the value arrays' ends, or the per-level steps up to the top level.
std::vector<KeyRange> Ranges() {
    const PowerUpDef& p = kPowerUps;
    return {
        {"IDChar", true, 0, static_cast<float>(kHeroCards.size() - 1), true},
        // 0 is "not chosen yet": the start picks the jungle.
        {"SelectMap", true, 0, 2, true},
        {"Gold", true, 0, 2147483647.0f},
        Across("PW_Damage", p.damage, false),
        Across("PW_AtkSpeed", p.atk_speed, false),
        Across("PW_MoveSpeed", p.MoveSpeed, false),
        Across("PW_HP", p.HP, true),
        {"PW_Exp", false, 0, static_cast<float>(p.lv_FlowerBurdsMax) * game::kExpPerLevel},
        {"PW_Regen", false, 0, static_cast<float>(p.lv_RegenMax) * game::kRegenPerLevel},
        {"PW_Reroll", true, 0, static_cast<float>(p.lv_RerollMax)},
        {"PW_Godhand", true, 0, static_cast<float>(p.lv_GodHand_Max)},
        Across("PW_Luck", p.luck, false),
        Across("PW_Revive", p.Revive, true),
        Across("PW_Armor", p.Armor, true),
    };
}

std::string Shown(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

} // namespace

std::vector<std::string> CheckPreferences(engine::Preferences& prefs) {
    std::vector<std::string> notes;
    for (const KeyRange& r : Ranges()) {
        if (!prefs.HasKey(r.key)) continue;
        const float found = r.isInt ? static_cast<float>(prefs.GetInt(r.key)) : prefs.GetFloat(r.key);
        // Shop values are sums of float steps: a hair over the top is the top itself.
        const float slack = r.isInt ? 0.0f : 1e-4f;
        if (std::isfinite(found) && found >= r.lo - slack && found <= r.hi + slack) continue;
        const float used = std::isfinite(found) && !r.isChoice ? std::clamp(found, r.lo, r.hi) : r.lo;
        if (r.isInt)
            prefs.SetInt(r.key, static_cast<int>(used));
        else
            prefs.SetFloat(r.key, used);
        notes.push_back(std::string("preference \"") + r.key + "\" is " + Shown(found) + ", outside " +
                        Shown(r.lo) + " to " + Shown(r.hi) + "; using " + Shown(used));
    }
    return notes;
}

} // namespace content
