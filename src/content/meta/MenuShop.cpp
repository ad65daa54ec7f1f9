// The power-up shop: eleven cards with icon, name, level and its pips, what the next level gives,
// and the price button (replaced by a "MAXED" plate at the top level).
#include <string>

#include "content/meta/MenuHud.h"
#include "content/meta/PowerUpCatalog.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"

namespace content::detail {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kInset = Color::Hex(0x0F1422, 0.9f);
constexpr int kColumns = 4;

// Builds one card and returns its widgets without any behaviour: BuildShop binds the buy button,
// and ShopView later sets the pips, the effect line and which of the two bottom plates shows.
PowerUpCardRefs Card(World& world, Entity* window, const PowerUpInfo& info, size_t index) {
    PowerUpCardRefs c;
    // Cards fill rows of four from the left, with steps of 276 by 158 for a card of 262 by 148,
    // which leaves gaps of 14 and 10. Index 5 is column 1 of row 1, so x is -414 + 276 = -138 and
    // y is -100 - 158 = -258.
    const float x = -414.0f + static_cast<float>(index % kColumns) * 276.0f;
    const float y = -100.0f - static_cast<float>(index / kColumns) * 158.0f;
    engine::UiImage* card =
        Box(world, window, std::string("PowerUp_") + info.name, kTop, {x, y}, {262, 148}, kInset, 12);
    card->borderWidth = 1;
    card->borderColor = engine::kDefaultTheme.panelBorder;
    Entity* go = &card->entity();
    c.root = go;
    Box(world, go, "IconPlate", kTopLeft, {10, -10}, {60, 60}, Color::Hex(0x26304A), 10);
    Icon(world, go, "Icon", kTopLeft, {14, -14}, {52, 52}, info.look);
    c.name = Label(world, go, "Name", kTopLeft, {80, -8}, {172, 30}, info.name, 22, Color::White(),
                   engine::TextAlign::Left);
    c.level = Label(world, go, "Level", kTopLeft, {80, -40}, {96, 24}, "LV: 0", 18, palette::kGoldText,
                    engine::TextAlign::Left);
    for (size_t i = 0; i < c.pips.size(); ++i)
        c.pips[i] = Box(world, go, "Pip", kTopLeft, {178.0f + 24.0f * static_cast<float>(i), -47}, {18, 10},
                        Color::Hex(0x3A4766), 4);
    c.effect = Label(world, go, "Effect", kTopLeft, {12, -76}, {238, 22}, info.what, 17, kMuted,
                     engine::TextAlign::Left);
    c.effect->bold = false;
    // The buy button and the MAXED plate have the same anchor, offset and size, so exactly one of
    // them should be active. The plate starts hidden, and ShopView swaps them at the top level.
    c.buy = Button(world, go, "Buy", kBottom, {0, 8}, {238, 40}, "", palette::kGold, 22);
    Entity* b = &c.buy->entity();
    Icon(world, b, "Coin", kLeft, {60, 0}, {26, 26}, "coin");
    c.price =
        Label(world, b, "Price", kLeft, {92, 0}, {120, 36}, "0", 22, Color::White(), engine::TextAlign::Left);
    engine::UiImage* maxed = Box(world, go, "Maxed", kBottom, {0, 8}, {238, 40}, Color::Hex(0x2C3A58), 10);
    FillLabel(world, &maxed->entity(), "Text", "MAXED", 22, palette::kGoldText);
    maxed->entity().Activate(false);
    c.maxed = &maxed->entity();
    return c;
}

} // namespace

// Fills the shop part of MenuRefs. The cards are stored in kPowerUpInfo order, which BuildShop's
// slot table has to follow.
void BuildShopPanel(World& world, MenuRefs& out) {
    MenuModal m = MakeModal(world, "PowerUp", kMenuModalOrder, {1160, 690}, "POWER-UPS");
    out.powerUpPanel = m.root;
    engine::UiImage* gold = Box(world, m.window, "Gold", kTopRight, {-24, -20}, {180, 48}, kInset, 24);
    Icon(world, &gold->entity(), "Coin", kLeft, {10, 0}, {32, 32}, "coin");
    out.shopGold = Label(world, &gold->entity(), "Amount", kLeft, {50, 0}, {120, 48}, "0", 28,
                         palette::kGoldText, engine::TextAlign::Left);
    for (size_t i = 0; i < kPowerUpCount; ++i)
        out.powerUps[i] = Card(world, m.window, kPowerUpInfo[i], i);
    // The free twelfth place of the grid says where the gold comes from.
    engine::UiText* hint = Label(world, m.window, "Hint", kTop, {414, -416}, {240, 148},
                                 "Levels last for every run. Gold comes from the runs.", 20, kMuted);
    hint->bold = false;
    hint->wrap = true;
    hint->shrinkToFit = false;
    out.powerUpClose =
        Button(world, m.window, "Close", kBottom, {0, 22}, {220, 58}, "Close", palette::kDanger);
}

} // namespace content::detail
