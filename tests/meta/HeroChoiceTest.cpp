// Hero choice and unlocking, panel navigation and the map choice, with the menu components over
// plain panel objects.
#include "MetaFixture.h"

#include "game/ads/ADS_Video.h"
#include "game/meta/CharacterManager.h"
#include "game/meta/MenuManager.h"
#include "game/meta/SelectMap.h"

using namespace meta_test;

namespace {

// Drives the menu components the way their buttons would and checks the panels, the preferences
// and the saved store. OpenMenu saves the gold, loads scene 0 and ticks; buildMenu fills that
// scene and sets the fixture's pointers anew. Tests therefore call OpenMenu first and read the
// pointers afterwards. A choice of hero or map ends up in prefs, while unlocks go into store, and
// the gold left after a purchase goes into both.
constexpr int kDoctorPrice = 2500;
constexpr int kArbelistPrice = 1500;

class HeroChoice : public MetaFixture {
  protected:
    HeroChoice() {
        buildMenu = [this](World&) {
            save = NewSave();
            menu = world.CreateObject("MenuManager")->Add<game::MainMenu>();
            menu->save = save;
            created = menu;
            // One menu object lives on across loads. From the second load on, the instance is the
            // older menu, and the heroes below must be charged against its gold and not against
            // the newcomer's.
            if (game::MainMenu* live = game::MainMenu::instance.Get()) menu = live;
            Entity* go = world.CreateObject("CharacterManager");
            ads = go->Add<game::ADS_Video>();
            heroes = go->Add<game::CharacterManager>();
            heroes->saveManager = save;
            heroes->menu = menu;
            heroes->_adsVideo = ads;
            heroes->IsMobile = mobile;
            heroes->pirceDoctor = kDoctorPrice;
            heroes->pirceAberlis = kArbelistPrice;
            // Each field gets an object of its own, so that the bought, buy and advertisement
            // controls can be seen to switch separately.
            for (auto* field : {&heroes->DoctorBuyed, &heroes->DoctorBuy, &heroes->DoctorBuyByAds,
                                &heroes->AberlisBuyed, &heroes->AberlisBuy, &heroes->AberlisBuyByAds})
                *field = world.CreateObject("Control");
            nav = world.CreateObject("Navigation")->Add<game::MenuManager>();
            for (auto* panel :
                 {&nav->menu, &nav->statics, &nav->chooseCharacter, &nav->chooseMap, &nav->powerup})
                *panel = world.CreateObject("Panel");
            // Only the main menu panel starts visible. The toggles count on this state: their
            // first press shows a panel.
            nav->statics->Activate(false);
            nav->chooseCharacter->Activate(false);
            nav->chooseMap->Activate(false);
            nav->powerup->Activate(false);
        };
    }
    void OpenMenu(int gold) {
        // The gold has to be stored before the load, so that the menu starting up can read it. The
        // tick then lets the components run once before a test looks at them.
        store.SaveInt("gold", gold);
        world.LoadSceneNow(0);
        Tick();
    }
    bool MapOpen() const { return nav->chooseMap->IsSelfActive(); }

    bool mobile = false;
    game::MainMenu* created = nullptr; // this load's own menu object (it hands over when one lives)
    game::SaveManager* save = nullptr;
    game::MainMenu* menu = nullptr;
    game::ADS_Video* ads = nullptr;
    game::CharacterManager* heroes = nullptr;
    game::MenuManager* nav = nullptr;
};

} // namespace

TEST_F(HeroChoice, FreeHeroesWriteTheirIdAndOpenTheMapChoice) {
    OpenMenu(0);
    nav->NewGame();
    EXPECT_FALSE(nav->menu->IsSelfActive());
    EXPECT_TRUE(nav->chooseCharacter->IsSelfActive());
    const std::pair<void (game::MenuManager::*)(), int> picks[] = {{&game::MenuManager::SelectWarrior, 0},
                                                                   {&game::MenuManager::SelectBooman, 1},
                                                                   {&game::MenuManager::SelectArcher, 2},
                                                                   {&game::MenuManager::SelectRogue, 3},
                                                                   {&game::MenuManager::SelectMage, 4}};
    // NewGame is not called again between picks: each handler must open the map choice even when
    // the character panel is already closed.
    for (auto [select, id] : picks) {
        (nav->*select)();
        // The fallback of -1 tells a missing value apart from the warrior's id, which is 0.
        EXPECT_EQ(prefs.GetInt("IDChar", -1), id);
        EXPECT_TRUE(MapOpen());
        EXPECT_FALSE(nav->chooseCharacter->IsSelfActive());
        nav->CloseSelectMap();
        EXPECT_FALSE(MapOpen());
        EXPECT_TRUE(nav->menu->IsSelfActive());
    }
}

TEST_F(HeroChoice, LockedDoctorIsBoughtByTheFirstPressAndChosenByTheSecond) {
    OpenMenu(kDoctorPrice + 100);
    // Another hero's id is set beforehand, so a purchase that also selected would show up as a
    // changed value.
    prefs.SetInt("IDChar", 2);
    nav->SelectDoctor();
    // 2600 gold less the price of 2500 leaves 100, and the menu, the store and the preferences
    // must all agree on it.
    EXPECT_EQ(menu->Gold, 100);
    EXPECT_TRUE(store.LoadBool("PlagueDoctor"));
    EXPECT_EQ(store.LoadInt("gold"), 100);
    EXPECT_EQ(prefs.GetInt("Gold"), 100);
    EXPECT_FALSE(MapOpen()) << "a purchase does not select";
    EXPECT_EQ(prefs.GetInt("IDChar"), 2);
    // The controls follow the unlock on the next tick, not within the purchase itself.
    Tick();
    EXPECT_TRUE(heroes->DoctorBuyed->IsSelfActive());
    EXPECT_FALSE(heroes->DoctorBuy->IsSelfActive());
    nav->SelectDoctor();
    EXPECT_EQ(prefs.GetInt("IDChar"), 6);
    EXPECT_TRUE(MapOpen());
    EXPECT_EQ(menu->Gold, 100);

    OpenMenu(100); // the unlock outlives the menu
    // This load created a new CharacterManager, so the flag can only have come from the store.
    EXPECT_TRUE(heroes->Doctor);
}

TEST_F(HeroChoice, LockedHeroWithoutEnoughGoldStaysLocked) {
    // One coin short, 1499 against 1500, tests the edge of the price check. Both ways in are
    // tried, the selection and the direct purchase.
    OpenMenu(kArbelistPrice - 1);
    nav->SelectArbelist();
    heroes->BuyAberlis();
    EXPECT_FALSE(heroes->Aberlis);
    EXPECT_EQ(menu->Gold, kArbelistPrice - 1);
    // Not even a false value may be written for a hero that was not bought.
    EXPECT_FALSE(store.KeyExists("Aberlis"));
    EXPECT_FALSE(MapOpen());
    EXPECT_NE(prefs.GetInt("IDChar"), 5);
}

TEST_F(HeroChoice, UnlockByAdvertisementWorksWithNoAdvertisementReady) {
    OpenMenu(0);
    // The advertisement component reports to stderr. The message shows that no advertisement ran,
    // and the unlock is granted all the same.
    testing::internal::CaptureStderr();
    heroes->BuyAberlisByADS();
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("Rewared ad is not ready"), std::string::npos);
    EXPECT_TRUE(heroes->Aberlis);
    EXPECT_TRUE(store.LoadBool("Aberlis"));
    EXPECT_EQ(menu->Gold, 0) << "no gold changes";
    nav->SelectArbelist();
    EXPECT_EQ(prefs.GetInt("IDChar"), 5);
    EXPECT_TRUE(MapOpen());
}

TEST_F(HeroChoice, AdvertisementButtonsOfLockedHeroesShowOnlyOnPhones) {
    for (bool phone : {false, true}) {
        mobile = phone;
        OpenMenu(0);
        // The tick inside OpenMenu has already set this control, so it is switched on by hand to
        // show that the next tick hides it again when not on a phone.
        heroes->AberlisBuyByAds->Activate(true);
        Tick();
        EXPECT_EQ(heroes->AberlisBuyByAds->IsSelfActive(), phone) << "phone " << phone;
        EXPECT_TRUE(heroes->AberlisBuy->IsSelfActive());
        EXPECT_FALSE(heroes->AberlisBuyed->IsSelfActive());
    }
    // mobile is still true from the last round, where the control was visible, so only ownership
    // can hide it here.
    heroes->BuyAberlisByADS();
    Tick();
    EXPECT_FALSE(heroes->AberlisBuyByAds->IsSelfActive()) << "an owned hero offers nothing to buy";
}

TEST_F(HeroChoice, MapChoiceTogglesAndReopensAfterClosing) {
    OpenMenu(0);
    nav->Selectmap();
    EXPECT_TRUE(MapOpen());
    nav->Selectmap();
    EXPECT_FALSE(MapOpen());
    EXPECT_TRUE(nav->menu->IsSelfActive());
    nav->NewGame();
    nav->SelectRogue();
    EXPECT_TRUE(MapOpen());
    nav->CloseSelectMap();
    // Selectmap works as a toggle. If closing left it set, the pick after this would flip the map
    // choice shut instead of opening it.
    nav->NewGame();
    nav->SelectMage();
    EXPECT_TRUE(MapOpen()) << "closing cleared the toggle";
}

TEST_F(HeroChoice, SidePanelsFlipWithTheirOwnFlags) {
    OpenMenu(0);
    nav->Powerup();
    EXPECT_TRUE(nav->powerup->IsSelfActive());
    nav->Powerup();
    EXPECT_FALSE(nav->powerup->IsSelfActive());
    nav->Static();
    EXPECT_TRUE(nav->statics->IsSelfActive());
    // Static and Stastic keep separate flags for one panel. Static shows it, Stastic's first press
    // shows it again, and the next Static hides it although the other flag is still set.
    nav->Stastic(); // its own flag: it shows the panel too
    EXPECT_TRUE(nav->statics->IsSelfActive());
    nav->Static();
    EXPECT_FALSE(nav->statics->IsSelfActive());
}

TEST_F(HeroChoice, ChoosingAMapStoresItAndLoadsTheNextScene) {
    for (auto [choose, map] :
         {std::pair{&game::SelectMap::SelectMapDungeon, 1}, {&game::SelectMap::SelectMapJungle, 2}}) {
        // Going back to scene 0 in each round means that the index of 1 below has to be earned
        // again by the second map.
        OpenMenu(0);
        auto* maps = world.CreateObject("SelectMap")->Add<game::SelectMap>();
        (maps->*choose)();
        // The choice only asks for the scene; the tick carries the change out.
        Tick();
        EXPECT_EQ(prefs.GetInt("SelectMap"), map);
        EXPECT_EQ(world.ActiveSceneIndex(), 1);
    }
}

TEST_F(HeroChoice, ReturningToTheMenuKeepsOneMenuObjectShowingTheNewLabels) {
    store.SaveInt("enemydie", 300);
    UiText* kills = nullptr;
    // inner takes a copy of the fixture's builder before the assignment replaces it. Calling
    // buildMenu from inside the new function would call itself without end.
    buildMenu = [this, &kills, inner = buildMenu](World& w) {
        inner(w);
        kills = Label("Kills");
        // The label goes to this load's own menu, not to the survivor. On the second load the
        // newcomer has to hand it over, or the text checked below would not be written.
        created->t_Kills = kills;
    };
    OpenMenu(10);
    game::MainMenu* first = game::MainMenu::instance.Get();
    ASSERT_NE(first, nullptr);
    world.LoadSceneNow(1);
    Tick();
    first->Gold = 640; // a run saved its gold into the menu object
    store.SaveInt("enemydie", 420);
    // The survivor and the store both hold 640 now, so the gold must come through the return
    // unchanged.
    OpenMenu(640);
    Tick();
    std::vector<Entity*> menus;
    // Counts by name among the root objects, so a newcomer that was not removed would show up as a
    // second entry.
    for (Entity* root : world.Roots())
        if (root->name == "MenuManager") menus.push_back(root);
    EXPECT_EQ(menus.size(), 1u);
    EXPECT_EQ(game::MainMenu::instance.Get(), first);
    EXPECT_EQ(kills->text, "Kills: 420") << "the survivor writes the new scene's labels, read afresh";
    EXPECT_EQ(first->Gold, 640);
}
