/*
 * Builds the main menu scene: a map backdrop with camera and light, the HUD, the game objects
 * behind it and the wiring between the two. BuildMenu runs the steps in a fixed order, and they
 * share one MenuParts in which each step leaves the pointers that later steps read. Button
 * handlers hold Refs and look their target up at the moment of the click, and the settings
 * controls look up the live SettingManager in the same way. The view components added here read
 * the game state back into the widgets. RegisterMenuScene only stores the builder with the world
 * as scene 0.
 */
#include "content/meta/MenuScene.h"

#include <string>

#include "content/maps/MapBuilder.h"
#include "content/maps/MapDef.h"
#include "content/meta/MenuHud.h"
#include "content/meta/MenuViews.h"
#include "content/meta/MetaServices.h"
#include "content/meta/SaveNotice.h"
#include "engine/core/World.h"
#include "engine/render/CameraFollow.h"
#include "engine/render/Light2D.h"
#include "game/ads/ADS_Mob.h"
#include "game/ads/ADS_Video.h"
#include "game/hud/FocusPause.h"
#include "game/meta/Character.h"
#include "game/meta/CharacterManager.h"
#include "game/meta/MainMenu.h"
#include "game/meta/MenuManager.h"
#include "game/meta/PowerUp.h"
#include "game/meta/PowerUpManager.h"
#include "game/meta/SaveManager.h"
#include "game/meta/SelectMap.h"
#include "game/meta/SettingManager.h"
#include "game/meta/SoundManager.h"
#include "game/meta/ToggleAudio.h"

namespace content {

using namespace engine;

namespace {

constexpr const char* kPlayerName = "Wanderer";

constexpr float kClickVolume = 0.5f;

// Without a live SoundManager the click is simply silent, so buttons work the same with no sound
// set up.
void PlayClick() {
    if (game::SoundManager* sounds = game::SoundManager::instance.Get())
        sounds->PlaySound(GameSounds().Get("click"), kClickVolume);
}

// Connects a button to a member function without arguments and adds the click sound. A null button
// or target leaves the button as it was, so optional controls can be passed unchecked. The handler
// keeps a Ref instead of the raw pointer and asks it again on each click: if the target is gone,
// the sound still plays but nothing is called. It assigns onClick, so a second Bind on the same
// button replaces the first.
template <class C> void Bind(const Ref<UiButton>& button, C* target, void (C::*op)()) {
    if (!button || !target) return;
    Ref<C> ref = target;
    button->onClick = [ref, op] {
        PlayClick();
        if (C* t = ref.Get()) (t->*op)();
    };
}

// The settings operations go to whichever SettingManager is live when the control is used.
template <class... A> void CallSettings(void (game::SettingManager::*op)(A...), A... args) {
    // A is deduced both from the operation and from the arguments, so the two must agree exactly:
    // an int handler value fits an operation taking int, while a float would not compile.
    if (game::SettingManager* s = game::SettingManager::settingManager.Get()) (s->*op)(args...);
}

// Scratch data for one build of the scene. The pointers start null and are filled step by step:
// save and menu by BuildMainMenu, heroes by BuildHeroes, nav and maps by BuildNavigation, shop by
// BuildShop. A step that reads a member must therefore run after the one that sets it.
struct MenuParts {
    MenuRefs hud;
    game::SaveManager* save = nullptr;
    game::MainMenu* menu = nullptr; // the live main menu (the one from an earlier visit, if any)
    game::CharacterManager* heroes = nullptr;
    game::MenuManager* nav = nullptr;
    game::PowerUpManager* shop = nullptr;
    game::SelectMap* maps = nullptr;
};

// Must run before the other builders that take MenuParts, since the hero, shop and statistics
// steps copy m.save and m.menu into their own components.
void BuildMainMenu(World& world, MenuParts& m) {
    m.save = world.CreateObject("SaveManager")->Add<game::SaveManager>();
    auto* menu = world.CreateObject("MenuManager")->Add<game::MainMenu>();
    menu->save = m.save;
    menu->Name = kPlayerName;
    menu->t_Gold = m.hud.goldText;
    menu->t_Kills = m.hud.killsText;
    menu->t_Time = m.hud.timeText;
    menu->t_Name = m.hud.nameText;
    // A menu object from an earlier visit stays in charge; this one hands it the labels and goes.
    game::MainMenu* live = game::MainMenu::instance.Get();
    // From here on use m.menu, not the local pointer: on a return visit the two differ, and
    // components tied to the new object would follow one that is about to go.
    m.menu = live ? live : menu;
}

// Sets up the unlocking of the two heroes that are sold, then gives each portrait its Character
// component and adds the view that highlights the choice. It needs m.save and m.menu, and leaves
// m.heroes for the navigation and the statistics.
void BuildHeroes(World& world, MenuParts& m, const MenuSceneOptions& options) {
    Entity* go = world.CreateObject("CharacterManager");
    auto* video = go->Add<game::ADS_Video>();
    auto* mob = go->Add<game::ADS_Mob>();
    auto* c = go->Add<game::CharacterManager>();
    m.heroes = c;
    c->saveManager = m.save;
    c->IsMobile = options.touch;
    c->menu = m.menu;
    c->_ads = mob;
    c->_adsVideo = video;
    c->pirceAberlis = kHeroShop.pirceAberlis;
    c->pirceDoctor = kHeroShop.pirceDoctor;
    // The positions in the hero array are fixed: 5 is the arbelist and 6 the doctor.
    // BuildNavigation's list of select functions relies on the same order, so moving a portrait
    // means changing both places.
    const HeroPortraitRefs& arbelist = m.hud.heroes[5];
    const HeroPortraitRefs& doctor = m.hud.heroes[6];
    c->AberlisBuyed = arbelist.owned;
    c->AberlisBuy = arbelist.locked;
    if (arbelist.buyByAds) c->AberlisBuyByAds = &arbelist.buyByAds->entity();
    c->DoctorBuyed = doctor.owned;
    c->DoctorBuy = doctor.locked;
    if (doctor.buyByAds) c->DoctorBuyByAds = &doctor.buyByAds->entity();
    // Phones offer the advertisement unlock beside the gold price.
    for (const HeroPortraitRefs* locked : {&arbelist, &doctor})
        if (locked->buyByAds) locked->buyByAds->entity().Activate(options.touch);
    Bind(arbelist.buy, c, &game::CharacterManager::BuyAberlis);
    Bind(doctor.buy, c, &game::CharacterManager::BuyDoctor);
    Bind(arbelist.buyByAds, c, &game::CharacterManager::BuyAberlisByADS);
    Bind(doctor.buyByAds, c, &game::CharacterManager::BuyDoctorByADS);

    // Each hero's root and button are used without a check here, so the HUD has to supply both for
    // all of them. The stats table belongs to Character on the root while the pointer event
    // arrives at the button, hence the forwarding handler.
    for (const HeroPortraitRefs& hero : m.hud.heroes) {
        auto* portrait = hero.root->Add<game::Character>();
        portrait->statsTable = hero.stats.root;
        Ref<game::Character> ref = portrait;
        hero.button->onPointerExit = [ref] {
            if (game::Character* p = ref.Get()) p->OnPointerExit();
        };
    }
    auto* view = world.CreateObject("HeroChoiceView")->Add<HeroChoiceView>();
    view->heroes = m.hud.heroes;
}

// Runs after BuildHeroes because the navigation object keeps a pointer to the CharacterManager.
// Several panels use one operation for both directions: Powerup and Static are bound to the button
// that opens the panel and to the one that closes it.
void BuildNavigation(World& world, MenuParts& m) {
    auto* nav = world.CreateObject("MenuNavigation")->Add<game::MenuManager>();
    m.nav = nav;
    const MenuRefs& hud = m.hud;
    nav->character = m.heroes;
    nav->menu = hud.mainPanel;
    nav->statics = hud.statsPanel;
    nav->chooseCharacter = hud.heroPanel;
    nav->chooseMap = hud.mapPanel;
    nav->powerup = hud.powerUpPanel;
    using MM = game::MenuManager;
    Bind(hud.playButton, nav, &MM::NewGame);
    Bind(hud.heroBack, nav, &MM::ChosseCharacter);
    // Listed in portrait order, so entry i belongs to hud.heroes[i]: portrait 2 calls SelectArcher
    // and portrait 5 SelectArbelist. The loop below runs over the portraits, so there must never
    // be more of them than the seven entries here.
    void (MM::*select[7])() = {&MM::SelectWarrior, &MM::SelectBooman,   &MM::SelectArcher, &MM::SelectRogue,
                               &MM::SelectMage,    &MM::SelectArbelist, &MM::SelectDoctor};
    for (size_t i = 0; i < hud.heroes.size(); ++i)
        Bind(hud.heroes[i].button, nav, select[i]);
    Bind(hud.mapCloseButton, nav, &MM::CloseSelectMap);
    Bind(hud.powerUpsButton, nav, &MM::Powerup);
    Bind(hud.powerUpClose, nav, &MM::Powerup);
    Bind(hud.statsButton, nav, &MM::Static);
    Bind(hud.statsClose, nav, &MM::Static);
    Bind(hud.quitButton, nav, &MM::ExitGame);

    auto* maps = world.CreateObject("SelectMap")->Add<game::SelectMap>();
    m.maps = maps;
    Bind(hud.dungeonButton, maps, &game::SelectMap::SelectMapDungeon);
    Bind(hud.jungleButton, maps, &game::SelectMap::SelectMapJungle);
}

// Copies the level limits, prices and values from kPowerUps into the manager, connects the cards
// to it, and adds the view that keeps them current. Needs m.menu and m.save, and leaves m.shop for
// the statistics and the shopper hook.
void BuildShop(World& world, MenuParts& m) {
    Entity* go = world.CreateObject("PowerUpManager");
    auto* p = go->Add<game::PowerUpManager>();
    m.shop = p;
    p->menu = m.menu;
    p->save = m.save;
    const PowerUpDef& d = kPowerUps;
    p->lv_BuffDamagesMax = d.lv_BuffDamagesMax, p->price_BuffDamage = d.price_BuffDamage,
    p->damage = d.damage;
    p->lv_Buff_AtkSpeed_Max = d.lv_Buff_AtkSpeed_Max, p->price_Buff_AtkSpeed = d.price_Buff_AtkSpeed;
    p->atk_speed = d.atk_speed;
    p->lv_MoveSpeed_Max = d.lv_MoveSpeed_Max, p->price_MoveSpeed = d.price_MoveSpeed,
    p->MoveSpeed = d.MoveSpeed;
    p->lv_HP_Max = d.lv_HP_Max, p->price_HP = d.price_HP, p->HP = d.HP;
    p->lv_FlowerBurdsMax = d.lv_FlowerBurdsMax, p->price_FlowerBurds = d.price_FlowerBurds;
    p->lv_RegenMax = d.lv_RegenMax, p->price_Regen = d.price_Regen;
    p->lv_RerollMax = d.lv_RerollMax, p->price_Reroll = d.price_Reroll;
    p->lv_GodHand_Max = d.lv_GodHand_Max, p->price_GodHand = d.price_GodHand;
    p->lv_Luck_Max = d.lv_Luck_Max, p->price_Luck = d.price_Luck, p->luck = d.luck;
    p->lv_Revive_Max = d.lv_Revive_Max, p->price_Revive = d.price_Revive, p->Revive = d.Revive;
    p->lv_Armor_Max = d.lv_Armor_Max, p->price_Armor = d.price_Armor, p->Armor = d.Armor;

    using PM = game::PowerUpManager;
    // Names the members of PowerUpManager that one card uses, as pointers to members, so that one
    // loop can wire all the cards.
    struct Slot {
        game::PowerUpManager::Label PM::*price;
        game::PowerUpManager::Label PM::*level;
        void (PM::*buy)();
    };
    // The order must match the cards in hud.powerUps and the PowerUpSlot values, because ShopView
    // turns a card's index straight into a slot. A swapped row would make a card show one upgrade
    // and buy another. If kPowerUpCount grows without a new row, the extra entry holds null member
    // pointers, which the loop below would use.
    const Slot slots[kPowerUpCount] = {
        {&PM::t_price_BuffDamage, &PM::t_lv_BuffDamage, &PM::UP_BuffDamage},
        {&PM::t_price_Buff_AtkSpeed, &PM::t_lv_Buff_AtkSpeed, &PM::UP_AtkSpeed},
        {&PM::t_price_MoveSpeed, &PM::t_lv_MoveSpeed, &PM::UP_MoveSpeed},
        {&PM::t_price_HP, &PM::t_lv_HP, &PM::UP_HP},
        {&PM::t_price_FlowerBurds, &PM::t_lv_FlowerBurds, &PM::UP_Flower},
        {&PM::t_price_Regen, &PM::t_lv_Regen, &PM::UP_Regen},
        {&PM::t_price_Reroll, &PM::t_lv_Reroll, &PM::UP_Reroll},
        {&PM::t_price_GodHand, &PM::t_lv_GodHand, &PM::UP_GodHand},
        {&PM::t_price_Luck, &PM::t_lv_Luck, &PM::UP_Luck},
        {&PM::t_price_Revive, &PM::t_lv_Revive, &PM::UP_Revive},
        {&PM::t_price_Armor, &PM::t_lv_Armor, &PM::UP_Armor},
    };
    for (size_t i = 0; i < kPowerUpCount; ++i) {
        const PowerUpCardRefs& card = m.hud.powerUps[i];
        // The member access binds tighter than the ->* operator, so this reads as
        // p->*(slots[i].price) and sets the label member chosen by the row.
        p->*slots[i].price = card.price;
        p->*slots[i].level = card.level;
        Bind(card.buy, p, slots[i].buy);
    }
    // The Flower card's level label is given to this component as well as to the manager, through
    // the named slot and not a bare index.
    auto* flower = go->Add<game::PowerUp>();
    flower->power = p;
    flower->lv = m.hud.powerUps[static_cast<size_t>(PowerUpSlot::Flower)].level;

    auto* view = go->Add<ShopView>();
    view->shop = p;
    view->menu = m.menu;
    view->cards = m.hud.powerUps;
    view->gold = m.hud.shopGold;
}

// Comes after the hero and shop steps because StatsView keeps both m.heroes and m.shop. It then
// connects the settings controls, whose displayed state SettingsView refreshes from the live
// settings.
void BuildStatsAndSettings(World& world, MenuParts& m) {
    const MenuRefs& hud = m.hud;
    auto* stats = world.CreateObject("StatsView")->Add<StatsView>();
    stats->menu = m.menu;
    stats->save = m.save;
    stats->shop = m.shop;
    stats->heroes = m.heroes;
    stats->kills = hud.statKills, stats->time = hud.statTime, stats->gold = hud.statGold;
    stats->heroCount = hud.statHeroes, stats->powerUps = hud.statPowerUps,
    stats->continues = hud.statContinues;
    stats->bestKills = hud.statBestKills;
    // The continues every run starts with; StatsView adds what the Revive upgrade gives at its
    // current level.
    stats->baseContinues = kContinue.countDie;

    AddSettingsAndSound(world, &hud);
    auto closeSettings = [] { CallSettings(&game::SettingManager::CloseSetting); };
    hud.settingsButton->onClick = closeSettings;
    hud.settingsClose->onClick = closeSettings;
    hud.qualityDropdown->onValueChanged = [](int v) {
        CallSettings(&game::SettingManager::ChangeQuality, v);
    };
    hud.resolutionDropdown->onValueChanged = [](int v) {
        CallSettings(&game::SettingManager::SetScreenRes, v);
    };
    hud.fullScreenToggle->onValueChanged = [](bool on) {
        CallSettings(&game::SettingManager::SetFullScreen, on);
    };
    // The new value is ignored because the operation flips the stored setting. One change of the
    // control must therefore lead to exactly one call, which is why SettingsView sets the toggle
    // without notifying. The two audio toggles below work the same way.
    hud.floatingTextToggle->onValueChanged = [](bool) {
        CallSettings(&game::SettingManager::ToggleFloatingText);
    };
    // Two ToggleAudio components share this entity, one flagged for music and one for effects, so
    // each toggle needs its own Ref to reach the right one.
    Entity* audio = world.CreateObject("ToggleAudio");
    auto* music = audio->Add<game::ToggleAudio>();
    music->_toggleMusic = true;
    auto* effects = audio->Add<game::ToggleAudio>();
    effects->_toggleEffect = true;
    Ref<game::ToggleAudio> musicRef = music, effectsRef = effects;
    hud.musicToggle->onValueChanged = [musicRef](bool) {
        if (auto* t = musicRef.Get()) t->Toggle();
    };
    hud.effectsToggle->onValueChanged = [effectsRef](bool) {
        if (auto* t = effectsRef.Get()) t->Toggle();
    };
    auto* view = audio->Add<SettingsView>();
    view->quality = hud.qualityDropdown, view->resolution = hud.resolutionDropdown;
    view->fullScreen = hud.fullScreenToggle, view->floatingText = hud.floatingTextToggle;
    view->music = hud.musicToggle, view->effects = hud.effectsToggle;
    view->hints = hud.hintsToggle;
    if (UiToggle* hints = hud.hintsToggle.Get()) SettingsView::BindHints(*hints);
    BindComfort(*audio, hud.comfort);
}

// Shows a pending save message and lists the panels for keyboard and gamepad. It reads only m.hud,
// and goes last among the builders because the layers' back actions click buttons that the earlier
// steps have bound.
void BuildKeys(World& world, MenuParts& m) {
    const MenuRefs& hud = m.hud;
    Ref<Entity> notice = hud.noticePanel;
    // The shown flag is set together with opening the panel, so a later visit to the menu does not
    // repeat a message the service has already delivered. An empty message opens nothing.
    if (auto* n = world.Service<SaveNotice>(); n && !n->message.empty() && !n->shown) {
        n->shown = true;
        hud.noticeText->text = n->message;
        hud.noticePanel->Activate(true);
    }
    // Used by both the OK button and the notice layer below, so Escape and a click close the panel
    // in the same way.
    auto hideNotice = [notice] {
        if (notice) notice->Activate(false);
    };
    hud.noticeOk->onClick = hideNotice;
    // Makes a back action that clicks the panel's own close button, so that leaving by key takes
    // the same path as leaving by pointer.
    auto click = [](const Ref<UiButton>& b) {
        return [b] {
            if (UiButton* button = b.Get()) button->Click();
        };
    };
    auto* keys = world.CreateObject("MenuKeys")->Add<MenuKeys>();
    keys->entity().Add<game::FocusPause>();
    // Ordered from front to back: MenuKeys serves the first panel on show, so the notice comes
    // before everything and the main panel last. Each row gives the panel, the control that gets
    // the first focus and the back action. The main panel's action is empty, so Escape does
    // nothing there.
    keys->layers = {
        {hud.noticePanel, hud.noticeOk, hideNotice},
        {hud.settingsPanel, hud.qualityDropdown, click(hud.settingsClose)},
        {hud.statsPanel, hud.statsClose, click(hud.statsClose)},
        {hud.powerUpPanel, hud.powerUps[0].buy, click(hud.powerUpClose)},
        {hud.mapPanel, hud.dungeonButton, click(hud.mapCloseButton)},
        {hud.heroPanel, hud.heroes[0].button, click(hud.heroBack)},
        {hud.mainPanel, hud.playButton, {}},
    };
}

// The order matters. The HUD comes first because all the steps take their widgets from it, then
// the menu and save, the heroes, the navigation, the shop, the statistics and the keys. For
// example, BuildStatsAndSettings before BuildShop would give StatsView a null shop, and its
// upgrade and continue figures would never be filled in.
void BuildMenu(World& world, const MenuSceneOptions& options) {
    MapBuild backdrop = BuildMap(world, JungleMap());
    backdrop.root->Activate(true);
    world.CreateObject("Main Camera")->Add<CameraFollow>()->orthographicSize = 9;
    Entity* system = world.CreateObject("System");
    auto* light = world.CreateObject("Light 2D", system)->Add<Light2D>();
    light->lightType = Light2DType::Global;
    // The light takes the ambient colour of the same map that serves as the backdrop, so the two
    // should be changed together.
    light->color = JungleMap().ambient;

    MenuParts m;
    m.hud = BuildMenuHud(world);
    BuildMainMenu(world, m);
    BuildHeroes(world, m, options);
    BuildNavigation(world, m);
    BuildShop(world, m);
    BuildStatsAndSettings(world, m);
    BuildKeys(world, m);
    world.CreateObject("Music")->Add<MusicLoop>()->clip = "music_menu";
    // Called last, when shop, menu and maps are all set. An empty hook means a person is playing
    // and nothing is added.
    if (options.addShopper) options.addShopper(world, {m.shop, m.menu, m.maps});
}

} // namespace

void RegisterMenuScene(World& world, const MenuSceneOptions& options) {
    // The options are captured by copy because the builder runs after this function has returned.
    // The default argument is a temporary, so a captured reference would dangle.
    world.RegisterScene(0, "Menu", [options](World& w) { BuildMenu(w, options); });
}

} // namespace content
