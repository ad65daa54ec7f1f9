/*
 * Builds the hidden level-up menu and the row of skill icons from Cards(), creates the card
 * handler, and then connects it all to the level system. BuildLevelUpUi makes the objects and
 * returns them in LevelUpUiRefs; WireProgression walks Cards() a second time and finds each card's
 * objects by index. The two vectors of refs must therefore hold one entry per card, in catalogue
 * order. A click on a card travels from its button to the handler through the operation name bound
 * during wiring.
 */
#include "content/progression/LevelUpMenu.h"

#include "content/progression/CardCatalog.h"
#include "content/ui/FitCanvas.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "game/hud/ExpBar.h"
#include "game/maps/MapManager.h"
#include "game/pets/Pet_ghost.h"
#include "game/progression/CardRow.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/SkillCardManager.h"
#include "game/progression/UpgradeManager.h"
#include "game/run/GameManager.h"
#include "game/spawning/Spawn_Map_Forest.h"
#include "game/spawning/Test_SpawnManager.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

// Card colours: skills in cool blue, stats in warm gold, so the two read apart at a glance.
constexpr Color kCardFace = Color::Hex(0x1B2236);
constexpr Color kSkillAccent = Color::Hex(0x5B7CFA);
constexpr Color kSkillBand = Color::Hex(0x27356B);
constexpr Color kStatAccent = Color::Hex(0xE0A526);
constexpr Color kStatBand = Color::Hex(0x5A4218);
constexpr Color kDesColor = Color::Hex(0xDCE3F5);
constexpr Color kIconFrame{0.02f, 0.03f, 0.07f, 0.55f};

// The card's picture: the look itself when it is an icon tile, else the look on a tile.
void CardPicture(World& world, Entity* parent, const CardDef& card, Vec2 pos, float size) {
    // The holder gives both branches the same place and size, so the caller need not know whether
    // the card has a tile.
    Entity* holder = Node(world, parent, "Picture", kTop, pos, {size, size});
    if (card.needsTile) {
        engine::UiImage* tile = Fill(world, holder, "Tile")->Add<engine::UiImage>();
        tile->color = card.tile;
        tile->cornerRadius = size * 0.16f;
        tile->borderWidth = 3;
        tile->borderColor = Color::Hex(0x0B0F1A);
        tile->shading = 0.5f;
        // The tile lies over the card's face, which is the button's graphic, so it must not catch
        // the pointer itself.
        tile->raycastTarget = false;
        // The look is drawn smaller than its tile so that the tile shows around it: at size 112 it
        // is about 69 across.
        Icon(world, holder, "Look", kCentre, {0, 0}, {size * 0.62f, size * 0.62f}, card.look);
    } else {
        Icon(world, holder, "Look", kCentre, {0, 0}, {size, size}, card.look);
    }
}

// Builds one card from its catalogue row and returns it hidden. The button gets no target here,
// because the handler is made after the menu; WireProgression binds it. `card.texts` must hold at
// least one entry, since the description starts with the first.
Entity* BuildCard(World& world, Entity* row, const CardDef& card, const LevelUpUiDef& def) {
    const Vec2 size = def.cardSize;
    const bool stat = card.kind == CardKind::Stat;
    const Color accent = stat ? kStatAccent : kSkillAccent;

    Entity* go = Node(world, row, "Card_" + card.id, kCentre, {0, 0}, size);
    auto* face = go->Add<engine::UiImage>();
    face->color = kCardFace;
    face->cornerRadius = 20;
    face->borderWidth = 3;
    face->borderColor = accent;
    face->shading = 0.35f;
    face->dropShadow = true;
    // The button sits on the card's root object, where WireProgression looks for it with
    // Get<UiButton>().
    auto* button = go->Add<engine::UiButton>();
    button->targetGraphic = face;

    engine::UiImage* band =
        Box(world, go, "Band", kTop, {0, -6}, {size.x - 12, 150}, stat ? kStatBand : kSkillBand, 15);
    band->shading = 0.6f;
    CardPicture(world, go, card, {0, -22}, 112);

    engine::UiImage* badge =
        Box(world, go, "LvBadge", kTopRight, {-14, -14}, {74, 30}, Color::Hex(0x0B0F1A, 0.85f), 15);
    badge->borderWidth = 2;
    badge->borderColor = accent;
    FillLabel(world, &badge->entity(), "LV", "LV 0", 18, palette::kGoldText);

    Label(world, go, "Name", kTop, {0, -166}, {size.x - 28, 40}, card.title, 30);
    Box(world, go, "Rule", kTop, {0, -212}, {size.x - 80, 2}, Color::Hex(0x3D4A6B));

    engine::UiText* des =
        Label(world, go, "Des", kTop, {0, -226}, {size.x - 40, 130}, card.texts.front(), 23, kDesColor);
    des->bold = false;
    des->wrap = true;
    // The description wraps at a fixed font size, so a long text takes more lines inside its 130
    // high box instead of smaller letters.
    des->shrinkToFit = false;
    des->outline = 1;
    des->verticalAlignment = engine::VerticalAlign::Top;

    engine::UiText* kind =
        Label(world, go, "Kind", kBottom, {0, 14}, {size.x - 40, 26}, stat ? "STAT" : "SKILL", 18, accent);
    kind->outline = 1;

    // Each level entry pairs the title with that level's text, so a skill written with Repeat()
    // gets ten entries and a stat card one.
    auto* lv = go->Add<game::LevelSkillManager>();
    for (const std::string& text : card.texts)
        lv->lv.push_back({card.title, text});
    // Stat cards stay in the pool after the sixth skill, so a level-up always has cards to offer.
    lv->isActive = stat;
    // Cards start hidden; building one does not offer it.
    go->Activate(false);
    return go;
}

// The in-run counterpart of CardPicture: a 46 px frame with the look inside, on a 38 px tile when
// the look needs one. It is called just for cards that have an icon field, and the icon starts
// hidden.
Entity* BuildIcon(World& world, Entity* row, const CardDef& card) {
    engine::UiImage* frame = Box(world, row, "Icon_" + card.id, kRight, {0, 0}, {46, 46}, kIconFrame, 10);
    frame->borderWidth = 2;
    frame->borderColor = Color::Hex(0x3D4A6B);
    Entity* go = &frame->entity();
    if (card.needsTile) {
        Box(world, go, "Tile", kCentre, {0, 0}, {38, 38}, card.tile, 7);
        Icon(world, go, "Look", kCentre, {0, 0}, {26, 26}, card.look);
    } else {
        Icon(world, go, "Look", kCentre, {0, 0}, {38, 38}, card.look);
    }
    go->Activate(false);
    return go;
}

// Fills the menu's part of `out`: the card row, the cards, the reroll button with its count, and
// the menu root. The root is hidden last, once everything under it has been made.
void BuildMenu(World& world, Entity* canvas, const LevelUpUiDef& def, LevelUpUiRefs& out) {
    Entity* menu = Fill(world, canvas, "LevelUpMenu");
    Blocker(world, menu, Color{0.02f, 0.03f, 0.08f, 0.72f});
    // A solid banner: the HUD's clock sits right under the title and must not show through.
    engine::UiImage* banner =
        Box(world, menu, "Banner", kTop, {0, -28}, {560, 112}, Color::Hex(0x141A2B, 0.96f), 28);
    banner->borderWidth = 3;
    banner->borderColor = kStatAccent;
    banner->shading = 0.45f;
    banner->dropShadow = true;
    banner->raycastTarget = false;
    engine::UiText* title =
        Label(world, menu, "Title", kTop, {0, -34}, {600, 72}, "LEVEL UP!", 60, palette::kGoldText);
    title->outline = 4;
    engine::UiText* sub = Label(world, menu, "Subtitle", kTop, {0, -104}, {600, 32}, "Choose one upgrade", 24,
                                engine::kDefaultTheme.mutedText);
    sub->outline = 1;

    // The row is exactly as wide as three cards and their two gaps: with the default 300 wide
    // cards and a gap of 40 that is 980.
    Entity* row =
        Node(world, menu, "Cards", kCentre, {0, 8}, {3 * def.cardSize.x + 2 * def.cardGap, def.cardSize.y});
    row->Add<FitCanvas>();
    auto* layout = row->Add<game::CardRow>();
    // The step runs from one card's centre to the next, so it is card width plus gap, 340 by
    // default. A change to the card size carries over to the row through `def`.
    layout->step = def.cardSize.x + def.cardGap;
    layout->align = game::CardRow::Align::Centre;
    out.cardRow = row;
    out.row = layout;
    // All the cards of the catalogue are made up front under the same row, and `out.cards` gets
    // them in catalogue order.
    for (const CardDef& card : Cards())
        out.cards.emplace_back(BuildCard(world, row, card, def));

    // The button and its count share one parent, so the level system can handle both through the
    // single BT_Reroll object.
    Entity* reroll = Node(world, menu, "Reroll", kBottom, {0, 18}, {260, 100});
    out.rerollButton =
        Button(world, reroll, "RerollButton", kTop, {0, 0}, {220, 58}, "Reroll", palette::kMagic, 28);
    out.rerollCount =
        Label(world, reroll, "Count", kBottom, {0, 0}, {240, 34}, "0 left", 22, palette::kGoldText);
    out.reroll = reroll;

    engine::UiText* hint =
        Label(world, menu, "Hint", kBottomRight, {-18, 14}, {380, 26}, def.touch ? def.touchHint : def.hint,
              17, engine::kDefaultTheme.mutedText, engine::TextAlign::Right);
    hint->outline = 1;
    out.menu = menu;
    menu->Activate(false);
}

// Room for eight icons: 8 times the default step of 52 makes the row 416 wide. It hangs on the
// canvas and not on the menu, so hiding the menu leaves the icons in place.
void BuildIconRow(World& world, Entity* canvas, const LevelUpUiDef& def, LevelUpUiRefs& out) {
    Entity* row = Node(world, canvas, "SkillIcons", kTopRight, {-14, def.iconRowTop}, {8 * def.iconStep, 48});
    row->Add<FitCanvas>();
    auto* layout = row->Add<game::CardRow>();
    layout->step = def.iconStep;
    layout->align = game::CardRow::Align::Right;
    // A card without an icon field still adds an empty ref. Skipping it would shift the later
    // entries, and WireProgression would give cards the wrong icons.
    for (const CardDef& card : Cards())
        out.icons.emplace_back(card.icon ? BuildIcon(world, row, card) : nullptr);
    out.iconRow = row;
}

} // namespace

// Creates the objects only. Nothing points at the level system yet, so WireProgression has to
// follow with the refs returned here.
LevelUpUiRefs BuildLevelUpUi(World& world, const LevelUpUiDef& def) {
    LevelUpUiRefs out;
    engine::Canvas* canvas = MakeCanvas(world, "LevelUpCanvas", def.sortingOrder);
    canvas->focusFirstWhenShown = true; // the cards open ready for Enter or pad A
    out.canvas = canvas;
    BuildIconRow(world, &canvas->entity(), def, out);
    BuildMenu(world, &canvas->entity(), def, out);
    // The pick counters and the card handler live together on one object of their own, outside the
    // canvas.
    Entity* handler = world.CreateObject("UpgradeManager");
    out.handlerObject = handler;
    out.counters = handler->Add<game::SkillCardManager>();
    out.handler = handler->Add<game::UpgradeManager>();
    return out;
}

// Sets plain fields on both sides and must run before the level system's first frame, which reads
// them. Missing links are stored as null. Without a handler the level system is still filled, but
// the card buttons stay unbound.
void WireProgression(const LevelUpUiRefs& ui, game::LevelSystem& levels, const ProgressionLinks& links,
                     const LevelDef& def) {
    game::UpgradeManager* handler = ui.handler.Get();
    levels.targetExp = def.firstTargetExp;
    levels.expReceived = def.expReceived;
    // The level system sits on the hero, so its own entity is the player.
    levels.Player = &levels.entity();
    levels.UpgradeManager = handler;
    levels.menuUpgrade = {ui.menu};
    levels.joystick = links.joystick;
    levels.BT_Reroll = ui.reroll;
    levels.BT_Pause = links.pauseButton;
    levels.skm = ui.counters;
    levels.spawnManager = links.dungeonDirector;
    levels.spawn_Map_Forest = links.jungleDirector;
    levels.expbar = links.expBar;
    levels.t_level = links.levelText;
    levels.t_rerollCount = ui.rerollCount;
    levels.bt_Speed = links.speedButton;
    levels.map = links.map;
    if (ui.rerollButton) {
        // The binding goes by name: "Reroll" must match an operation the level system offers, and
        // the compiler does not check the string.
        ui.rerollButton->target = &levels;
        ui.rerollButton->operation = "Reroll";
    }
    if (game::CardRow* row = ui.row.Get()) row->levels = &levels;

    const std::vector<CardDef>& cards = Cards();
    if (handler) {
        handler->menu = {ui.menu};
        handler->joystick = links.joystick;
        handler->btPause = links.pauseButton;
        handler->skm = ui.counters;
        handler->gm = links.gameManager;
        handler->pet = links.pet;
        // Both this list and `levels.skill` below are emptied first, so that the loop's entries
        // are their whole content and a second call adds no duplicates.
        handler->child.clear();
    }
    levels.skill.clear();
    // Index i means the same card in Cards(), `ui.cards` and `ui.icons`. The size checks cover
    // refs that were only partly filled.
    for (size_t i = 0; i < cards.size() && i < ui.cards.size(); ++i) {
        const CardDef& card = cards[i];
        engine::Entity* go = ui.cards[i].Get();
        if (!go) continue;
        // A card goes to exactly one of the two places. The level system appends the cards in its
        // pool fields to the pool by itself, so listing them in `skill` here too would enter them
        // twice.
        if (card.poolField)
            levels.*card.poolField = go;
        else
            levels.skill.emplace_back(go); // the scene's own cards: magnet and stats
        if (!handler) continue;
        // The catalogue row names the handler's field through a member pointer, so a new card
        // needs no extra line here.
        handler->*card.card = go;
        if (card.icon && i < ui.icons.size()) handler->*card.icon = ui.icons[i];
        handler->child.emplace_back(go);
        if (auto* button = go->Get<engine::UiButton>()) {
            button->target = handler;
            // The operation is looked up from the same member pointer that stores the card, which
            // keeps the button and the field on the same upgrade.
            button->operation = std::string(game::UpgradeManager::OperationFor(card.card));
        }
    }
}

} // namespace content
