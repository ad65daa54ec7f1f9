/*
 * Builds the hint plate at the bottom of the HUD and connects it, with its texts and timings, to a
 * FirstRunHints behaviour on an object of its own.
 */
#include "content/hud/RunHints.h"

#include "content/ui/FitCanvas.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "game/hero/Warrior.h"
#include "game/hud/FirstRunHints.h"

namespace content {

namespace {

using namespace content::ui;

constexpr Color kPlate = Color::Hex(0x101626, 0.86f);
constexpr Color kEdge = Color::Hex(0x7FE3FF);

} // namespace

// Returns null and creates nothing when the HUD entity is missing. A null hero is accepted and
// leaves the hints without a Warrior.
game::FirstRunHints* BuildRunHints(engine::World& world, const RunHudRefs& hud, Entity* hero,
                                   const RunHintsDef& def) {
    Entity* parent = hud.hud.Get();
    if (!parent) return nullptr;
    engine::UiImage* plate = Box(world, parent, "Hint", kBottom, {0, def.bottomGap}, {820, 60}, kPlate, 14);
    plate->borderWidth = 2;
    plate->borderColor = kEdge;
    plate->entity().Add<ui::FitCanvas>();
    Icon(world, &plate->entity(), "Icon", kLeft, {14, 0}, {34, 34}, "ui_star");
    // The text starts 12 px after the icon's right edge (14 + 34 = 48) and ends at 800, inside the
    // 820 px plate.
    engine::UiText* text = Label(world, &plate->entity(), "Text", kLeft, {60, 0}, {740, 48}, "", 24,
                                 Color::White(), engine::TextAlign::Left);
    auto* hints = world.CreateObject("FirstRunHints")->Add<game::FirstRunHints>();
    hints->hero = hero ? hero->Get<game::Warrior>() : nullptr;
    hints->plate = &plate->entity();
    hints->t_hint = text;
    hints->moveKeys = def.moveKeys, hints->movePad = def.movePad, hints->moveStick = def.moveStick;
    hints->gems = def.gems, hints->chests = def.chests;
    hints->firstDelay = def.firstDelay, hints->showSeconds = def.showSeconds;
    // Starts hidden; the behaviour holds the plate's reference and sits outside it, so hiding the
    // plate doesn't disable the behaviour.
    plate->entity().Activate(false);
    return hints;
}

} // namespace content
