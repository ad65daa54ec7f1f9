/*
 * Spends the menu's gold on power-ups and then starts a run through the map selector, all in one
 * Update. SpendGold works in rounds: it scans the offer table, buys one level and scans again,
 * because a purchase can change both the next price and what is affordable. Once a map is chosen
 * the entity switches itself off.
 */
#include "app/autoplay/ShopPlayer.h"

#include <vector>

#include "engine/core/World.h"
#include "engine/storage/Preferences.h"
#include "game/meta/MainMenu.h"
#include "game/meta/PowerUpManager.h"
#include "game/meta/SelectMap.h"

namespace app {

namespace {

using PM = game::PowerUpManager;

// Pointers to members of the shop, so one loop can compare and buy every kind of power-up. The
// price list is indexed by the current level: at level 2, price[2] is what the next level costs.
struct Offer {
    int32_t PM::*level;
    int32_t PM::*max;
    std::vector<int32_t> PM::*price;
    void (PM::*buy)();
};

const Offer kOffers[] = {
    {&PM::lv_BuffDamage, &PM::lv_BuffDamagesMax, &PM::price_BuffDamage, &PM::UP_BuffDamage},
    {&PM::lv_Buff_AtkSpeed, &PM::lv_Buff_AtkSpeed_Max, &PM::price_Buff_AtkSpeed, &PM::UP_AtkSpeed},
    {&PM::lv_MoveSpeed, &PM::lv_MoveSpeed_Max, &PM::price_MoveSpeed, &PM::UP_MoveSpeed},
    {&PM::lv_HP, &PM::lv_HP_Max, &PM::price_HP, &PM::UP_HP},
    {&PM::lv_FlowerBurds, &PM::lv_FlowerBurdsMax, &PM::price_FlowerBurds, &PM::UP_Flower},
    {&PM::lv_Regen, &PM::lv_RegenMax, &PM::price_Regen, &PM::UP_Regen},
    {&PM::lv_Reroll, &PM::lv_RerollMax, &PM::price_Reroll, &PM::UP_Reroll},
    {&PM::lv_GodHand, &PM::lv_GodHand_Max, &PM::price_GodHand, &PM::UP_GodHand},
    {&PM::lv_Luck, &PM::lv_Luck_Max, &PM::price_Luck, &PM::UP_Luck},
    {&PM::lv_Revive, &PM::lv_Revive_Max, &PM::price_Revive, &PM::UP_Revive},
    {&PM::lv_Armor, &PM::lv_Armor_Max, &PM::price_Armor, &PM::UP_Armor},
};

} // namespace

// The menu and the shop read the save before their first frame: shop on the second.
void ShopPlayer::Update() {
    if (++m_frames < 2) return;
    SpendGold();
    game::SelectMap* maps = controls.maps.Get();
    const auto* prefs = world().Service<engine::Preferences>();
    // With no map selector the entity stays active and tries again next frame.
    if (!maps) return;
    // Only a stored 1 picks the dungeon; any other value, or no preferences, picks the jungle.
    if (prefs && prefs->GetInt("SelectMap") == 1)
        maps->SelectMapDungeon();
    else
        maps->SelectMapJungle();
    entity().Activate(false);
}

int ShopPlayer::SpendGold() {
    PM* shop = controls.shop.Get();
    game::MainMenu* menu = controls.menu.Get();
    if (!shop || !menu) return 0;
    int bought = 0;
    for (;;) {
        const Offer* best = nullptr;
        int32_t bestPrice = 0;
        for (const Offer& o : kOffers) {
            const int32_t level = shop->*o.level;
            const std::vector<int32_t>& price = shop->*o.price;
            // The size check guards the lookup below when the price list is shorter than the
            // maximum level.
            if (level >= shop->*o.max || level < 0 || static_cast<size_t>(level) >= price.size()) continue;
            const int32_t p = price[static_cast<size_t>(level)];
            // On equal prices the earlier row wins: with 100 gold and prices 80, 50 and 50, the
            // first 50 is bought.
            if (p > menu->Gold || (best && p >= bestPrice)) continue;
            best = &o;
            bestPrice = p;
        }
        if (!best) return bought;
        const int32_t before = shop->*best->level;
        (shop->*best->buy)();
        if (shop->*best->level == before) return bought; // the shop refused: stop rather than loop
        ++bought;
    }
}

void AttachShopPlayer(engine::World& world, const content::MenuControls& controls) {
    world.CreateObject("ShopPlayer")->Add<ShopPlayer>()->controls = controls;
}

} // namespace app
