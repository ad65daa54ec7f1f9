// The hero choice: seven portrait cards in "IDChar" order, the locked heroes' unlock controls, and
// each hero's stats panel under the row.
#include <string>

#include "content/meta/MenuHud.h"
#include "content/ui/FitCanvas.h"
#include "content/ui/NarrowPlace.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/TextFormat.h"

namespace content::detail {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kCard = Color::Hex(0x26304A);
constexpr Color kInset = Color::Hex(0x0F1422, 0.9f);
constexpr Color kChosen = Color::Hex(0xF2B33D);
constexpr float kTitleSideInset = 240;
constexpr float kNarrowSideInset = 20;

// One bar of a stats panel. The position in kStatScales is the stat index that StatValue, StatText
// and the bars and values arrays of HeroStatsRefs share, so a reordering has to be made in all of
// them together.
struct StatScale {
    const char* label;
    // Upper end of the bar. The roster's highest values are 30 damage, 125 health, 6.25 speed and
    // 1 attack per second, so each bar keeps some headroom. Raise it when a hero outgrows it.
    float max;
    Color color;
};
// Bars are drawn against the strongest hero's number, so the seven can be compared at a glance.
constexpr StatScale kStatScales[4] = {{"Damage", 35, Color::Hex(0xE5533D)},
                                      {"Health", 140, Color::Hex(0x4CC35A)},
                                      {"Speed", 7, Color::Hex(0x3A8EDB)},
                                      {"Attacks/s", 1.2f, Color::Hex(0xE0A526)}};

// The roster stores seconds between attacks, where lower is better, so the last stat is turned
// into a rate and a longer bar means a stronger hero: 1.2 s gives about 0.83, 1.0 s gives 1. An
// interval of zero or less yields 0 instead of a division by zero.
float StatValue(const HeroCard& hero, int stat) {
    switch (stat) {
    case 0:
        return hero.damage;
    case 1:
        return hero.maxHealth;
    case 2:
        return hero.speed;
    default:
        return hero.attackInterval > 0 ? 1.0f / hero.attackInterval : 0.0f;
    }
}

// Only the attack rate gets fixed decimals, since 1 / 1.2 would otherwise print as a long
// fraction; it shows as 0.83.
std::string StatText(float v, int stat) {
    return stat == 3 ? engine::TextFormat::Fixed(v, 2) : engine::TextFormat::Shortest(v);
}

// Builds one hero's panel with its numbers already filled in from the roster. All seven panels
// take the same place under the row, so they start hidden and only one should be active at a time.
HeroStatsRefs StatsTable(World& world, Entity* parent, const HeroCard& hero) {
    HeroStatsRefs s;
    engine::UiImage* panel =
        Panel(world, parent, std::string("Stats_") + hero.name, kCentre, {0, -200}, {820, 170});
    panel->raycastTarget = false;
    Entity* p = &panel->entity();
    p->Add<FitCanvas>();
    s.root = p;
    Box(world, p, "PortraitPlate", kLeft, {18, 0}, {144, 144}, kInset, 12);
    Icon(world, p, "Portrait", kLeft, {26, 0}, {128, 128}, hero.look);
    s.name = Label(world, p, "Name", kTopLeft, {182, -14}, {300, 44}, hero.name, 34, palette::kGoldText,
                   engine::TextAlign::Left);
    s.attack = Label(world, p, "Attack", kTopLeft, {182, -56}, {300, 28}, hero.attack, 20, kMuted,
                     engine::TextAlign::Left);
    s.attack->bold = false;
    for (int i = 0; i < 4; ++i) {
        // Two by two grid: i % 2 picks the column, i / 2 the row. Stat 3 lands at x 500, y -132. A
        // cell ends at x + 258 + 56 = 314, just inside the 318 px column step, so a wider bar or
        // value needs a wider step.
        const float x = 182.0f + static_cast<float>(i % 2) * 318.0f;
        const float y = -96.0f - static_cast<float>(i / 2) * 36.0f;
        Label(world, p, std::string("Label") + kStatScales[i].label, kTopLeft, {x, y}, {96, 28},
              kStatScales[i].label, 18, Color::White(), engine::TextAlign::Left);
        // The bar is 14 px high beside a 28 px label, so 7 px down centres it on the text.
        auto* bar =
            Node(world, p, std::string("Bar") + kStatScales[i].label, kTopLeft, {x + 100, y - 7}, {150, 14})
                ->Add<engine::UiSlider>();
        const float v = StatValue(hero, i);
        bar->maxValue = kStatScales[i].max;
        bar->value = v;
        bar->fillGradient = engine::Gradient::Solid(kStatScales[i].color);
        s.bars[static_cast<size_t>(i)] = bar;
        s.values[static_cast<size_t>(i)] =
            Label(world, p, std::string("Value") + kStatScales[i].label, kTopLeft, {x + 258, y}, {56, 28},
                  StatText(v, i), 18, Color::White(), engine::TextAlign::Left);
    }
    p->Activate(false);
    return s;
}

// The shade, the lock and the gold button are children of one entity, so switching that entity off
// removes them together. The ad button and the owned marker hang on the card itself and can be
// shown or hidden independently of it.
void LockControls(World& world, Entity* card, int price, HeroPortraitRefs& p) {
    Entity* locked = Fill(world, card, "Locked");
    p.locked = locked;
    Box(world, locked, "Shade", kTop, {0, -10}, {128, 128}, {0.02f, 0.02f, 0.05f, 0.55f}, 10);
    Icon(world, locked, "Lock", kTop, {0, -44}, {56, 56}, "ui_icon_lock");
    // The caption is empty because the coin and the price label form the button's face. The
    // negative offset hangs the button below the card's lower edge, with the ad button further
    // down.
    p.buy = Button(world, locked, "Buy", kBottom, {0, -54}, {150, 46}, "", palette::kGold, 22);
    Entity* b = &p.buy->entity();
    Icon(world, b, "Coin", kLeft, {12, 0}, {28, 28}, "coin");
    // The price is written once, and no reference to this label is kept in HeroPortraitRefs.
    Label(world, b, "Price", kLeft, {44, 0}, {96, 40}, std::to_string(price), 24, Color::White(),
          engine::TextAlign::Left);

    p.buyByAds =
        Button(world, card, "BuyByAds", kBottom, {0, -106}, {150, 46}, "Watch Ad", palette::kMagic, 22);
    p.buyByAds->entity().Activate(false);

    engine::UiImage* owned = Box(world, card, "Owned", kTopRight, {8, 8}, {80, 28}, palette::kGo, 14);
    owned->borderWidth = 2;
    owned->borderColor = Color::Hex(0x1E6B35);
    FillLabel(world, &owned->entity(), "Text", "OWNED", 16);
    owned->entity().Activate(false);
    p.owned = &owned->entity();
}

HeroPortraitRefs Portrait(World& world, Entity* row, Entity* statsParent, const HeroCard& hero, float x,
                          int price) {
    HeroPortraitRefs p;
    auto* button =
        Button(world, row, std::string("Hero_") + hero.name, kCentre, {x, 0}, {150, 206}, "", kCard);
    Entity* go = &button->entity();
    p.root = go;
    p.button = button;
    Box(world, go, "Backlight", kTop, {0, -10}, {128, 128}, Color::Hex(0x3A4766, 0.8f), 10);
    Box(world, go, "Pedestal", kTop, {0, -118}, {88, 12}, {0, 0, 0, 0.3f}, 6);
    p.portrait = Icon(world, go, "Portrait", kTop, {0, -14}, {116, 116}, hero.look);
    p.name = Label(world, go, "Name", kBottom, {0, 14}, {140, 30}, hero.name, 21);
    // 8 px larger than the 150 x 206 card in both directions, which leaves 4 px on each side for
    // the frame.
    engine::UiImage* frame =
        Box(world, go, "Chosen", kCentre, {0, 0}, {158, 214}, Color::Hex(0xF2B33D, 0.08f), 12);
    frame->borderWidth = 4;
    frame->borderColor = kChosen;
    frame->entity().Activate(false);
    p.chosenFrame = frame;
    // Parented to the whole panel and not to the card, so that each table is centred on the screen
    // and not under its own portrait.
    p.stats = StatsTable(world, statsParent, hero);
    // For the other heroes the price goes unused and owned, locked, buy and buyByAds stay empty,
    // so code that walks all seven has to check these refs first.
    if (hero.locked) LockControls(world, go, price, p);
    return p;
}

} // namespace

void BuildHeroChoice(World& world, Entity* canvas, const MenuHudDef& def, MenuRefs& out) {
    Entity* panel = Fill(world, canvas, "ChooseCharacter");
    out.heroPanel = panel;
    engine::UiText* title =
        Label(world, panel, "Title", kTop, {0, -36}, {900, 70}, "CHOOSE YOUR HERO", 56, palette::kGoldText);
    title->outline = 4;
    // Between the screen's edges, clear of the gold plate in the top right corner...
    auto* titleRect = title->Get<engine::RectTransform>();
    titleRect->anchorMin.x = 0, titleRect->anchorMax.x = 1;
    // With the anchors on both edges this is relative to the parent: its width minus 480, so 800
    // on a canvas 1280 wide. It replaces the 900 given above.
    titleRect->sizeDelta.x = -2 * kTitleSideInset;
    engine::UiText* hint = Label(world, panel, "Hint", kTop, {0, -104}, {900, 30},
                                 "Pick a hero to head for the map choice", 22, kMuted);
    hint->bold = false;
    // ...and under it on a phone held upright, where the canvas is too narrow for both.
    auto* narrowTitle = title->entity().Add<NarrowPlace>();
    narrowTitle->position = {0, -96}, narrowTitle->sizeDelta = {-2 * kNarrowSideInset, 70};
    auto* narrowHint = hint->entity().Add<NarrowPlace>();
    narrowHint->position = {0, -164}, narrowHint->sizeDelta = {680, 30};
    Entity* row = Node(world, panel, "Heroes", kCentre, {0, 100}, {1150, 206});
    row->Add<FitCanvas>();
    for (size_t i = 0; i < kHeroCards.size(); ++i) {
        // Index 3 is the middle of seven, so the cards run from -492 to 492. A step of 164 leaves
        // 14 px between cards of 150, and the outer edges at 567 stay inside the row's half width
        // of 575.
        const float x = (static_cast<float>(i) - 3.0f) * 164.0f;
        // Index 5 is the Arbelist and 6 the Plague Doctor. The unlocked heroes get the second
        // price too, but Portrait ignores it. Moving a locked hero in kHeroCards means changing
        // this test.
        const int price = i == 5 ? def.prices.pirceAberlis : def.prices.pirceDoctor;
        out.heroes[i] = Portrait(world, row, panel, kHeroCards[i], x, price);
    }
    out.heroBack = Button(world, panel, "Back", kBottomLeft, {24, 24}, {180, 60}, "Back", palette::kDanger);
    panel->Activate(false);
}

} // namespace content::detail
