/*
 * Lays out the menu's main canvas and starts the builders of the other panels. BuildMenuHud
 * creates one MenuRefs, passes it by reference from step to step, each filling in its own widgets,
 * and returns it as the handle to the whole screen. The main menu and the hero choice are sibling
 * panels on the main canvas, next to the gold plate, so either can be hidden without losing the
 * gold. MakeModal gives a modal its common frame: a canvas, a hidden root with a blocker, and a
 * titled window to put widgets in.
 */
#include "content/meta/MenuHud.h"

#include "content/ui/FitCanvas.h"
#include "content/ui/NarrowPlace.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kPlate{0.02f, 0.03f, 0.07f, 0.62f};
// The title keeps between the records (top left) and the gold (top right); on a 4:3 window the
// canvas is narrower and the title shrinks instead of running under both plates.
constexpr float kTitleSideInset = 272;
// On a canvas narrower than the title and both plates, the title goes under the plates instead.
constexpr float kNarrowTitleTop = 150;
constexpr float kNarrowSideInset = 20;

// Each text that has to move on a narrow canvas gets its second position and size here, next to
// the normal one, so a change to one layout usually needs the other checked as well.
void Header(World& world, Entity* main, MenuRefs& out) {
    out.title =
        Label(world, main, "Title", kTop, {0, -40}, {1000, 110}, "HORDEBREAK", 96, palette::kGoldText);
    out.title->outline = 5;
    // The width set below follows the canvas, so the 96 px text has to be able to give way on a
    // small one.
    out.title->shrinkToFit = true;
    auto* titleRect = out.title->Get<engine::RectTransform>();
    titleRect->anchorMin.x = 0;
    titleRect->anchorMax.x = 1;
    // Canvas width minus 544, so 736 on a canvas 1280 wide. The inset of 272 clears the records
    // plate, which ends at 20 + 250 = 270.
    titleRect->sizeDelta.x = -2 * kTitleSideInset;
    auto* narrowTitle = out.title->entity().Add<NarrowPlace>();
    narrowTitle->position = {0, -kNarrowTitleTop};
    // Only the width changes; the height is read back from the rect, so this has to follow the
    // Label call that set it to 110. The top at 150 clears the records plate, which ends at 20 +
    // 112 = 132.
    narrowTitle->sizeDelta = {-2 * kNarrowSideInset, titleRect->sizeDelta.y};
    out.subtitle = Label(world, main, "Subtitle", kTop, {0, -148}, {900, 36},
                         "Survive the night. Break the horde.", 26, kMuted);
    auto* narrowSubtitle = out.subtitle->entity().Add<NarrowPlace>();
    // 268 px down: the title starts at 150 and is 110 high, which leaves 8 px between the two.
    narrowSubtitle->position = {0, -kNarrowTitleTop - 118};
    narrowSubtitle->sizeDelta = {700, 36};

    engine::UiImage* records = Box(world, main, "Records", kTopLeft, {20, -20}, {250, 112}, kPlate, 14);
    Entity* r = &records->entity();
    Icon(world, r, "Star", kTopLeft, {12, -8}, {30, 30}, "ui_star");
    out.nameText = Label(world, r, "Name", kTopLeft, {48, -6}, {190, 34}, "", 22, palette::kGoldText,
                         engine::TextAlign::Left);
    Icon(world, r, "KillsIcon", kTopLeft, {12, -44}, {28, 28}, "ui_icon_kills");
    out.killsText = Label(world, r, "Kills", kTopLeft, {48, -42}, {190, 30}, "Kills: 0", 20, Color::White(),
                          engine::TextAlign::Left);
    out.timeText = Label(world, r, "Time", kTopLeft, {48, -76}, {190, 30}, "Time: --:--", 20, kMuted,
                         engine::TextAlign::Left);
}

void MainButtons(World& world, Entity* main, MenuRefs& out) {
    // The height is the sum of the stack: the play button takes 88 plus a gap of 16, the others 60
    // plus 12, and the last one ends at 320 + 60 = 380.
    Entity* column = Node(world, main, "Buttons", kCentre, {0, -92}, {340, 380});
    out.playButton = Button(world, column, "Play", kTop, {0, 0}, {340, 88}, "PLAY", palette::kGo, 42);
    out.powerUpsButton =
        Button(world, column, "PowerUps", kTop, {0, -104}, {340, 60}, "Power-ups", palette::kMagic);
    out.statsButton =
        Button(world, column, "Statistics", kTop, {0, -176}, {340, 60}, "Statistics", palette::kNeutral);
    out.settingsButton =
        Button(world, column, "Settings", kTop, {0, -248}, {340, 60}, "Settings", Color::Hex(0x56627E));
    out.quitButton = Button(world, column, "Exit", kTop, {0, -320}, {340, 60}, "Exit", palette::kDanger);

    // A few of the horde on both sides, for the mood.
    const char* left[] = {"hero_warrior", "hero_archer"};
    // The loops below use the literal counts 2 and 3, which must match these arrays. The mobs step
    // outwards and up, from 330, -120 to 550, -72.
    const char* right[] = {"mob_skeleton", "mob_slime", "mob_bat"};
    for (int i = 0; i < 2; ++i)
        Icon(world, main, std::string("Hero") + char('0' + i), kCentre,
             {-330.0f - 120.0f * i, -110.0f + 30.0f * i}, {150, 150}, left[i]);
    for (int i = 0; i < 3; ++i)
        Icon(world, main, std::string("Mob") + char('0' + i), kCentre,
             {330.0f + 110.0f * i, -120.0f + 24.0f * i}, {120, 120}, right[i]);
}

} // namespace

namespace detail {

// The caller stores root as the handle to show and hide, and adds its widgets to window.
MenuModal MakeModal(World& world, const std::string& name, int order, engine::Vec2 size,
                    const std::string& title) {
    engine::Canvas* canvas = MakeCanvas(world, name + "Canvas", order);
    Entity* root = Fill(world, &canvas->entity(), name);
    // Created before the window, so that the window lies over the blocker and its buttons can
    // still be reached.
    Blocker(world, root);
    engine::UiImage* window =
        TitledPanel(world, root, "Window", kCentre, {0, 0}, size, title, engine::kDefaultTheme.accent);
    window->entity().Add<FitCanvas>();
    root->Activate(false);
    return {root, &window->entity()};
}

} // namespace detail

MenuRefs BuildMenuHud(World& world, const MenuHudDef& def) {
    MenuRefs out;
    engine::Canvas* canvas = MakeCanvas(world, "MenuCanvas", kMenuCanvasOrder);
    out.canvas = canvas;
    Entity* c = &canvas->entity();

    auto* backdrop = Fill(world, c, "Backdrop")->Add<engine::UiImage>();
    backdrop->color = Color::Hex(0x1B2238, 0.55f);
    backdrop->shading = 1.0f;
    // The backdrop fills the canvas and is only a tint, so it must not catch the pointer.
    backdrop->raycastTarget = false;
    out.backdrop = &backdrop->entity();

    Entity* main = Fill(world, c, "Menu");
    out.mainPanel = main;
    Header(world, main, out);
    MainButtons(world, main, out);

    detail::BuildHeroChoice(world, c, def, out);

    // Gold shows over the main menu and the hero choice alike.
    engine::UiImage* gold = Box(world, c, "Gold", kTopRight, {-20, -20}, {200, 54}, kPlate, 27);
    out.goldIcon = Icon(world, &gold->entity(), "Coin", kLeft, {10, 0}, {38, 38}, "coin");
    out.goldText = Label(world, &gold->entity(), "Amount", kLeft, {56, 0}, {134, 54}, "0", 32,
                         palette::kGoldText, engine::TextAlign::Left);

    // These builders get no parent canvas, unlike the hero choice.
    detail::BuildMapChoice(world, out);
    detail::BuildShopPanel(world, out);
    detail::BuildStatsPanel(world, out);
    detail::BuildSettingsPanel(world, def.settings, out);
    detail::BuildNoticePanel(world, out);
    return out;
}

} // namespace content
