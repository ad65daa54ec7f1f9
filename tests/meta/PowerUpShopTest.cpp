// The power-up shop: the "PW_" keys it publishes at every menu load, purchases at the price, short of
// it and at the top level, and what each purchase writes to the save and the preferences.
#include "MetaFixture.h"

#include "content/meta/MetaTuning.h"
#include "game/meta/PowerUp.h"
#include "game/meta/PowerUpManager.h"

using namespace meta_test;
using game::PowerUpManager;

namespace {

// Runs the shop with a real save manager and main menu over in-memory storage. OpenMenu saves the
// gold and loads scene 0, whose builder makes the save manager, menu and shop, ties them together
// and fills the tables. The shop then publishes the saved levels to the preferences; a purchase
// takes gold from the menu, writes the level to the save and puts the gain in the preferences.
// Store and preferences outlast a reload while the save manager and shop are built anew, so tests
// reload to see what was kept.
class Shop : public MetaFixture {
  protected:
    Shop() {
        // Stored here and run by the fixture at each load of scene 0, so the pointers below are
        // replaced on every load and must not be kept across one.
        buildMenu = [this](World&) {
            save = NewSave();
            menu = world.CreateObject("MenuManager")->Add<game::MainMenu>();
            menu->save = save;
            // From the second load on, the menu object of the first stays in charge.
            if (game::MainMenu* live = game::MainMenu::instance.Get()) menu = live;
            shop = world.CreateObject("PowerUpManager")->Add<PowerUpManager>();
            shop->menu = menu;
            shop->save = save;
            // Prices and values are copied from the shipped tuning, so changing a price there also
            // changes the gold amounts the tests below need.
            const content::PowerUpDef d;
            shop->price_BuffDamage = d.price_BuffDamage, shop->damage = d.damage;
            shop->price_Buff_AtkSpeed = d.price_Buff_AtkSpeed, shop->atk_speed = d.atk_speed;
            shop->price_MoveSpeed = d.price_MoveSpeed, shop->MoveSpeed = d.MoveSpeed;
            shop->price_HP = d.price_HP, shop->HP = d.HP;
            shop->price_FlowerBurds = d.price_FlowerBurds;
            shop->price_Regen = d.price_Regen;
            shop->price_Reroll = d.price_Reroll;
            shop->price_GodHand = d.price_GodHand;
            shop->price_Luck = d.price_Luck, shop->luck = d.luck;
            shop->price_Revive = d.price_Revive, shop->Revive = d.Revive;
            shop->price_Armor = d.price_Armor, shop->Armor = d.Armor;
            // Labels are made just for the texts the tests read; the shop's other labels stay
            // unset.
            shop->t_lv_FlowerBurds = Label("FlowerLevel");
            shop->t_price_FlowerBurds = Label("FlowerPrice");
            shop->t_lv_Regen = Label("RegenLevel");
            flower = world.CreateObject("FlowerLabel")->Add<game::PowerUp>();
            flower->power = shop;
            flower->lv = Label("FlowerPowerUp");
        };
    }
    // The gold goes into the store first because the save manager reads it when the scene creates
    // it. The tick then gives the new objects their first frame.
    void OpenMenu(int gold) {
        store.SaveInt("gold", gold);
        world.LoadSceneNow(0);
        Tick();
    }
    game::SaveManager* save = nullptr;
    game::MainMenu* menu = nullptr;
    PowerUpManager* shop = nullptr;
    game::PowerUp* flower = nullptr;
};

} // namespace

TEST_F(Shop, EveryMenuLoadRewritesTheElevenKeysFromTheSavedLevels) {
    OpenMenu(0);
    struct Key {
        const char* key;
        float firstLaunch, afterLevels;
    };
    // Saved levels below: damage 2, attack speed 1, move 2, hp 1, flower 2, regen 3, reroll 2,
    // magnet 1, luck 3, revive 2, armor 1.
    const Key keys[] = {{"PW_Damage", 1, 1.25f}, {"PW_AtkSpeed", 1, 1.1f}, {"PW_MoveSpeed", 0, 1},
                        {"PW_HP", 0, 20},        {"PW_Exp", 0, 0.2f},      {"PW_Regen", 0, 0.015f},
                        {"PW_Reroll", 0, 2},     {"PW_Godhand", 0, 1},     {"PW_Luck", 0, 0.1f},
                        {"PW_Revive", 0, 2},     {"PW_Armor", 0, 1}};
    for (const Key& k : keys) {
        EXPECT_TRUE(prefs.HasKey(k.key)) << k.key;
        // The fallback of -1 matches no expected value, so an absent key cannot pass for a
        // published 0.
        EXPECT_FLOAT_EQ(prefs.GetFloat(k.key, -1), k.firstLaunch) << k.key;
    }

    for (auto [key, value] : {std::pair{"LV_BuffDamage", 2},
                              {"LV_AtkSpeed", 1},
                              {"LV_MoveSpeed", 2},
                              {"LV_HP", 1},
                              {"LV_FlowerBurds", 2},
                              {"LV_Regen", 3},
                              {"LV_Reroll", 2},
                              {"Reroll", 2},
                              {"LV_Godhand", 1},
                              {"Godhand", 1},
                              {"LV_Luck", 3},
                              {"LV_Revive", 2},
                              {"Lv_Armor", 1}})
        store.SaveInt(key, value);
    // Experience and regeneration keep their gained amount beside the level, so both are stored
    // here and must agree with each other.
    store.SaveFloat("ExpGain", 0.2f);
    store.SaveFloat("Regen", 0.015f);
    // Removed to show that the next load creates the key again and does not merely update one that
    // is there.
    prefs.DeleteKey("PW_Damage");
    OpenMenu(0);
    for (const Key& k : keys)
        EXPECT_FLOAT_EQ(prefs.GetFloat(k.key, -1), k.afterLevels) << k.key;
}

TEST_F(Shop, TwoFlowerLevelsWriteTheLevelTheGainAndTheExperienceKey) {
    // Exactly the first two flower prices, 400 + 1000, so the second purchase must succeed and
    // leave nothing.
    OpenMenu(1400);
    shop->UP_Flower();
    shop->UP_Flower();
    EXPECT_EQ(store.LoadInt("LV_FlowerBurds"), 2);
    EXPECT_FLOAT_EQ(store.LoadFloat("ExpGain"), 0.2f);
    EXPECT_FLOAT_EQ(prefs.GetFloat("PW_Exp"), 0.2f);
    // Gold lives in three places, the menu, the save and the preferences, and a purchase has to
    // bring all three to the same amount.
    EXPECT_EQ(menu->Gold, 0);
    EXPECT_EQ(store.LoadInt("gold"), 0);
    EXPECT_EQ(prefs.GetInt("Gold"), 0);
    // Label texts are refreshed by the frame, not by the purchase, so a tick comes before they are
    // read.
    Tick();
    EXPECT_EQ(shop->t_lv_FlowerBurds->text, "LV MAX");
    EXPECT_EQ(flower->lv->text, "LV MAX");
}

TEST_F(Shop, PurchaseNeedsThePriceAndStopsAtTheTop) {
    struct Case {
        int gold;
        int levelAfter;
        int goldAfter;
    };
    // Regeneration costs 300, 700, 1500.
    for (const Case& c : {Case{299, 0, 299}, Case{300, 1, 0}, Case{1000, 2, 0}, Case{9999, 3, 7499}}) {
        // The store survives from one case to the next, so the level and its gain are cleared or a
        // case would begin where the last one ended.
        store.DeleteKey("LV_Regen");
        store.DeleteKey("Regen");
        OpenMenu(c.gold);
        // Five presses against three levels, so at least two must do nothing, whether for lack of
        // gold or because the top is reached.
        for (int i = 0; i < 5; ++i)
            shop->UP_Regen();
        EXPECT_EQ(shop->lv_Regen, c.levelAfter) << c.gold;
        EXPECT_EQ(menu->Gold, c.goldAfter) << c.gold;
        EXPECT_EQ(store.LoadInt("gold"), c.levelAfter > 0 ? c.goldAfter : c.gold)
            << "an idle button saves nothing";
    }
    EXPECT_FLOAT_EQ(prefs.GetFloat("PW_Regen"), 0.015f) << "third level";
    EXPECT_FLOAT_EQ(store.LoadFloat("Regen"), 0.015f);
    Tick();
    EXPECT_EQ(shop->t_lv_Regen->text, "LV MAX");
}

TEST_F(Shop, PriceLabelShowsTheNextPurchase) {
    OpenMenu(400);
    Tick();
    // At level 0 the label shows the first price; after the purchase it moves on to the second,
    // 1000.
    EXPECT_EQ(shop->t_price_FlowerBurds->text, "400");
    EXPECT_EQ(shop->t_lv_FlowerBurds->text, "LV: 0");
    shop->UP_Flower();
    Tick();
    EXPECT_EQ(shop->t_price_FlowerBurds->text, "1000");
    EXPECT_EQ(shop->t_lv_FlowerBurds->text, "LV: 1");
}

TEST_F(Shop, RerollsAndMagnetCountOnePerPurchase) {
    OpenMenu(10000);
    shop->UP_Reroll();
    shop->UP_Reroll();
    shop->UP_GodHand();
    EXPECT_EQ(prefs.GetInt("PW_Reroll"), 2);
    EXPECT_EQ(store.LoadInt("Reroll"), 2);
    EXPECT_EQ(prefs.GetInt("PW_Godhand"), 1);
    EXPECT_EQ(store.LoadInt("Godhand"), 1);
    // Reopens with the gold that was left, so the reload changes no balance, and the new shop must
    // publish the count from the save alone.
    OpenMenu(store.LoadInt("gold"));
    EXPECT_EQ(prefs.GetInt("PW_Reroll"), 2) << "and in every later run";
}

TEST_F(Shop, ArrayPowerUpsPublishTheEntryOfTheNewLevel) {
    OpenMenu(100000);
    // A pointer to the purchase method lets one loop press seven different buttons.
    struct Case {
        void (PowerUpManager::*buy)();
        const char* key;
        float value;
    };
    // The values are entry 1 of the arrays, as each power-up goes from level 0 to level 1.
    // Publishing before raising the level would give entry 0, such as 1 for damage.
    const Case cases[] = {{&PowerUpManager::UP_BuffDamage, "PW_Damage", 1.1f},
                          {&PowerUpManager::UP_AtkSpeed, "PW_AtkSpeed", 1.1f},
                          {&PowerUpManager::UP_MoveSpeed, "PW_MoveSpeed", 0.5f},
                          {&PowerUpManager::UP_HP, "PW_HP", 20},
                          {&PowerUpManager::UP_Luck, "PW_Luck", 0.03f},
                          {&PowerUpManager::UP_Revive, "PW_Revive", 1},
                          {&PowerUpManager::UP_Armor, "PW_Armor", 1}};
    for (const Case& c : cases) {
        (shop->*c.buy)();
        EXPECT_FLOAT_EQ(prefs.GetFloat(c.key), c.value) << c.key;
    }
    // Armor is saved as Lv_Armor, unlike the LV_ spelling of the other levels. Key lookup minds
    // the case, so the odd spelling has to stay for saved levels to be found.
    EXPECT_EQ(store.LoadInt("Lv_Armor"), 1);
    EXPECT_EQ(store.LoadInt("LV_AtkSpeed"), 1);
}
