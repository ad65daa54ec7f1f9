/*
 * Lays out the menu screen under one canvas and hands back references to the widgets that other
 * code will bind. BuildMenuHud makes the backdrop first, then the main panel with its header and
 * buttons, the hero row, and last the map choice and the two placeholder windows. Each helper
 * creates its widgets under the parent it is given and records them in MenuRefs or returns them.
 * The map choice and the placeholders are switched off once built, so a binder has to activate
 * them.
 */
#include "content/ui/MenuHud.h"

#include <string>

#include "content/ui/UiKit.h"
#include "engine/core/World.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kCard = Color::Hex(0x26304A);

void Header(World& world, GameObject* main, MenuRefs& out) {
    out.title = Label(world, main, "Title", kTop, {0, -34}, {1000, 110}, "HORDEBREAK", 92, palette::kGoldText);
    out.title->outline = 5;
    out.subtitle = Label(world, main, "Subtitle", kTop, {0, -140}, {900, 36}, "Survive the night. Break the horde.",
                         26, kMuted);

    // The corner radius of 25 is half the height of 50, which rounds the ends fully. The amount
    // starts at 52: 8 before the coin, 36 for the coin and 8 after it.
    engine::UiImage* gold = Box(world, main, "Gold", kTopRight, {-20, -20}, {190, 50}, {0.02f, 0.03f, 0.07f, 0.6f}, 25);
    out.goldIcon = Icon(world, &gold->gameObject(), "Coin", kLeft, {8, 0}, {36, 36}, "coin");
    out.goldText = Label(world, &gold->gameObject(), "Amount", kLeft, {52, 0}, {128, 50}, "0", 30, palette::kGoldText,
                         engine::TextAlign::Left);

    engine::UiImage* records = Box(world, main, "Records", kTopLeft, {20, -20}, {220, 74}, {0.02f, 0.03f, 0.07f, 0.6f}, 14);
    out.killsText = Label(world, &records->gameObject(), "Kills", kTopLeft, {14, -6}, {196, 30}, "Kills: 0", 20,
                          Color::White(), engine::TextAlign::Left);
    out.timeText = Label(world, &records->gameObject(), "Time", kTopLeft, {14, -38}, {196, 30}, "Time: 999:999", 20,
                         kMuted, engine::TextAlign::Left);
}

// Makes one hero card, centred x units from the middle of the row. The price matters only for a
// locked hero, as it appears solely on the buy button.
HeroPortraitRefs Portrait(World& world, GameObject* row, const HeroEntry& hero, float x, int price) {
    HeroPortraitRefs p;
    auto* button = Button(world, row, std::string("Hero_") + hero.name, kCentre, {x, 0}, {140, 178}, "", kCard);
    GameObject* go = &button->gameObject();
    p.root = go;
    p.button = button;
    Box(world, go, "Pedestal", kBottom, {0, 50}, {84, 12}, {0, 0, 0, 0.28f}, 6);
    p.portrait = Icon(world, go, "Portrait", kTop, {0, -14}, {104, 104}, hero.look);
    p.name = Label(world, go, "Name", kBottom, {0, 12}, {128, 30}, hero.name, 21);
    // Heroes that are not locked stop here with owned, buy and buyByAds left empty, so check those
    // refs before using them.
    if (!hero.locked) return p;

    engine::UiImage* owned = Box(world, go, "Owned", kTopRight, {6, 6}, {76, 26}, palette::kGo, 13);
    owned->borderWidth = 2;
    owned->borderColor = Color::Hex(0x1E6B35);
    FillLabel(world, &owned->gameObject(), "Text", "OWNED", 16);
    // A locked hero starts as not owned: the gold button shows, while this badge and the ad button
    // wait hidden.
    owned->gameObject().SetActive(false);
    p.owned = &owned->gameObject();
    // Negative offsets hang both buttons below the card. They lie 52 apart and are 46 high, which
    // leaves a gap of 6.
    p.buy = Button(world, go, "Buy", kBottom, {0, -54}, {140, 46}, std::to_string(price) + " Gold", palette::kGold, 22);
    p.buyByAds = Button(world, go, "BuyByAds", kBottom, {0, -106}, {140, 46}, "Watch Ad", palette::kMagic, 22);
    p.buyByAds->gameObject().SetActive(false);
    return p;
}

void MapChoice(World& world, GameObject* canvas, MenuRefs& out) {
    GameObject* root = Fill(world, canvas, "ChooseMap");
    out.mapPanel = root;
    Blocker(world, root);
    engine::UiImage* window = TitledPanel(world, root, "Window", kCentre, {0, 0}, {640, 420}, "CHOOSE A MAP",
                                          engine::kDefaultTheme.accent);
    GameObject* w = &window->gameObject();
    // Both map cards share this layout. At x = -135 and 135 with a width of 250, they stand 20
    // units apart.
    auto mapButton = [&](const char* name, const char* label, float x, Color color, const char* floor,
                         const char* prop) {
        engine::UiButton* b = Button(world, w, name, kTop, {x, -108}, {250, 210}, "", color);
        Box(world, &b->gameObject(), "Preview", kTop, {0, -14}, {210, 130}, {0, 0, 0, 0.3f}, 10);
        Icon(world, &b->gameObject(), "Floor", kTop, {-40, -40}, {80, 80}, floor);
        Icon(world, &b->gameObject(), "Prop", kTop, {40, -40}, {80, 80}, prop);
        Label(world, &b->gameObject(), "Name", kBottom, {0, 14}, {220, 44}, label, 30);
        return b;
    };
    out.dungeonButton = mapButton("Dungeon", "Dungeon", -135, Color::Hex(0x5A5F7A), "dungeon_floor_0", "dungeon_torch");
    out.jungleButton = mapButton("Jungle", "Jungle", 135, Color::Hex(0x3E8A4A), "jungle_grass_0", "jungle_tree");
    out.mapCloseButton = Button(world, w, "Close", kBottom, {0, 22}, {200, 58}, "Back", palette::kDanger);
    root->SetActive(false);
}

// Returns the hidden root and passes the close button out through the reference, since the caller
// needs both to open and close the window.
GameObject* Placeholder(World& world, GameObject* canvas, const char* name, const char* title,
                        engine::Ref<engine::UiButton>& close) {
    GameObject* root = Fill(world, canvas, name);
    Blocker(world, root);
    engine::UiImage* window = TitledPanel(world, root, "Window", kCentre, {0, 0}, {560, 440}, title,
                                          engine::kDefaultTheme.accent);
    GameObject* w = &window->gameObject();
    Label(world, w, "Placeholder", kCentre, {0, 10}, {480, 40}, "Coming soon", 24, kMuted)->bold = false;
    close = Button(world, w, "Close", kBottom, {0, 22}, {200, 58}, "Close", palette::kDanger);
    root->SetActive(false);
    return root;
}

} // namespace

MenuRefs BuildMenuHud(World& world, const MenuDef& def) {
    MenuRefs out;
    engine::Canvas* canvas = MakeCanvas(world, "MenuCanvas", 0);
    out.canvas = canvas;
    GameObject* c = &canvas->gameObject();

    auto* backdrop = Fill(world, c, "Backdrop")->AddComponent<engine::UiImage>();
    backdrop->color = Color::Hex(0x1B2238, 0.55f);
    backdrop->shading = 1.0f;
    // The backdrop fills the whole canvas, so it must not take pointer hits.
    backdrop->raycastTarget = false;
    out.backdrop = &backdrop->gameObject();

    GameObject* main = Fill(world, c, "Menu");
    out.mainPanel = main;
    Header(world, main, out);
    out.playButton = Button(world, main, "Play", kBottom, {0, 96}, {320, 84}, "PLAY", palette::kGo, 38);
    out.powerUpsButton = Button(world, main, "PowerUps", kBottomLeft, {24, 24}, {210, 62}, "Power-ups", palette::kMagic);
    out.settingsButton = Button(world, main, "Settings", kBottomLeft, {250, 24}, {190, 62}, "Settings", palette::kNeutral);
    out.quitButton = Button(world, main, "Quit", kBottomRight, {-24, 24}, {160, 62}, "Quit", palette::kDanger);

    // The hero row is a child of the canvas, not of Menu, so hiding mainPanel leaves it showing;
    // the two must be toggled separately.
    GameObject* heroes = Node(world, c, "ChooseCharacter", kCentre, {0, 40}, {1100, 180});
    out.heroPanel = heroes;
    Label(world, heroes, "Caption", kTop, {0, 46}, {600, 36}, "Choose your hero", 26, Color::White());
    for (size_t i = 0; i < kHeroEntries.size(); ++i) {
        // Centres seven cards: index 0 lands at -462, index 3 at 0 and index 6 at 462. The 3.0 is
        // half of the last index and must change with the number of heroes.
        const float x = (static_cast<float>(i) - 3.0f) * 154.0f;
        // Index 5 is the Arbelist in kHeroEntries. The others get pirceDoctor, but of those only
        // index 6 is locked and shows it. Reordering the entries means changing this index too.
        const int price = i == 5 ? def.pirceAberlis : def.pirceDoctor;
        out.heroes[i] = Portrait(world, heroes, kHeroEntries[i], x, price);
    }

    MapChoice(world, c, out);
    out.powerUpPanel = Placeholder(world, c, "PowerUp", "POWER-UPS", out.powerUpClose);
    out.settingsPanel = Placeholder(world, c, "Settings", "SETTINGS", out.settingsClose);
    return out;
}

} // namespace content
