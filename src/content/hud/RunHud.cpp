/*
 * Builds the widget tree of the run's HUD and returns the widgets as handles in one RunHudRefs.
 * BuildRunHud makes the HUD canvas, and the helpers fill it from the joystick to the optional
 * debug panel, with their widgets ending up in the shared `out`. The panel canvas comes last and
 * goes to detail::BuildRunPanels with the same `out`. Siblings created later lie on top, so the
 * order of the calls is also the layering. Texts such as "LV 1" and "00:00" are starting values
 * for the run's components to replace.
 */
#include "content/hud/RunHud.h"

#include "content/hud/RunPanels.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "engine/render/TextureAtlas.h"
#include "game/hud/JoystickView.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

// UI looks drawn by the art; a missing one leaves its image empty.
constexpr char kCoinLook[] = "coin";
constexpr char kKillsLook[] = "ui_icon_kills";
constexpr char kSpeedLook[] = "ui_icon_speed";
constexpr char kPauseLook[] = "ui_icon_pause";
constexpr char kBossLook[] = "icon_skull";
constexpr char kJoystickBaseLook[] = "ui_joystick_base";
constexpr char kJoystickKnobLook[] = "ui_joystick_knob";

constexpr Color kPill{0.02f, 0.03f, 0.07f, 0.45f};

// Also false when the world has no atlas service, so the pause button then falls back to its text.
bool HasLook(World& world, const char* name) {
    const auto* atlas = world.Service<engine::TextureAtlas>();
    return atlas && atlas->Has(name);
}

void TopBar(World& world, Entity* hud, const RunHudDef& def, RunHudRefs& out) {
    Entity* exp = world.CreateObject("ExpBar", hud);
    auto* rt = exp->Add<engine::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    // The bar stretches with the screen, less 104 px on the left for the level badge and 12 on the
    // right. With a centred pivot the shift is half the difference, (104 - 12) / 2 = 46. At 1280
    // px the bar is 1280 - 116 = 1164 wide, centred on 686, and runs from 104 to 1268.
    rt->anchoredPosition = {(104.0f - 12.0f) * 0.5f, -12};
    rt->sizeDelta = {-(104.0f + 12.0f), def.expBarHeight};
    engine::UiImage* fill = nullptr;
    // FilledBar returns the slider and hands the fill image back through the last pointer. Half
    // the height as corner radius, 11 for the default 22, makes the ends round.
    out.expSlider = FilledBar(world, exp, def.expGradient, def.expBarHeight * 0.5f, &fill);
    out.expFill = fill;

    // Spans 12 to 96, 8 px short of the experience bar's left edge; a wider badge needs the 104
    // above raised with it.
    engine::UiImage* badge =
        Box(world, hud, "LevelBadge", kTopLeft, {12, -6}, {84, 34}, Color::Hex(0x1A2030), 10);
    badge->borderWidth = 2;
    badge->borderColor = engine::kDefaultTheme.accent;
    badge->shading = 0.6f;
    badge->dropShadow = true;
    out.levelText = FillLabel(world, &badge->entity(), "LV", "LV 1", 20, palette::kGoldText);

    out.clockText = Label(world, hud, "Clock", kTop, {0, -40}, {260, 62}, "00:00", def.clockFontSize);
    out.clockText->outline = 3;
}

// A translucent pill with an icon and a number.
engine::UiText* Counter(World& world, Entity* hud, const char* name, float y, const char* look, Color color,
                        int fontSize, engine::Ref<engine::UiImage>& icon) {
    // `y` is a negative offset from the top. Kills at -48 with this height of 40 ends at -88, and
    // gold starts 6 px lower at -94, so a taller pill needs new offsets in BuildRunHud.
    engine::UiImage* pill = Box(world, hud, name, kTopLeft, {12, y}, {156, 40}, kPill, 20);
    Entity* go = &pill->entity();
    icon = Icon(world, go, "Icon", kLeft, {6, 0}, {30, 30}, look);
    return Label(world, go, "Value", kLeft, {44, 0}, {104, 40}, "0", fontSize, color,
                 engine::TextAlign::Left);
}

void Buttons(World& world, Entity* hud, const RunHudDef& def, RunHudRefs& out) {
    // The pause button: its icon when the art has one, else a bold "II".
    const bool pauseIcon = HasLook(world, kPauseLook);
    out.pauseButton = Button(world, hud, "PauseButton", kTopRight, {-12, -44}, {62, 62},
                             pauseIcon ? "" : "II", Color::Hex(0x46557E), 30);
    if (pauseIcon) Icon(world, &out.pauseButton->entity(), "Icon", kCentre, {0, 2}, {34, 34}, kPauseLook);

    // The 84 is the pause button's margin of 12 plus its width of 62 plus a gap of 10; resizing
    // that button means moving this one.
    Entity* speed = Node(world, hud, "SpeedButton", kTopRight, {-84, -44}, {112, 62});
    auto* face = speed->Add<engine::UiImage>();
    face->color = def.speedExit;
    face->cornerRadius = engine::kDefaultTheme.buttonRadius;
    face->shading = 0.9f;
    face->borderWidth = 2;
    face->borderColor = Color::Hex(0x173A66);
    face->dropShadow = true;
    auto* button = speed->Add<engine::UiButton>();
    // The same image serves as the button's graphic and as out.speedImage, so code that recolours
    // the face changes what the button shows.
    button->targetGraphic = face;
    Icon(world, speed, "Icon", kLeft, {10, 0}, {30, 30}, kSpeedLook);
    out.speedText = Label(world, speed, "Speed", kRight, {-8, 0}, {64, 44}, "X1", 26);
    out.speedButtonObject = speed;
    out.speedButton = button;
    out.speedImage = face;
}

void BossBar(World& world, Entity* hud, const RunHudDef& def, RunHudRefs& out) {
    const float w = def.bossBarWidth;
    Entity* root = Node(world, hud, "BossBar", kTop, {0, -104}, {w + 48, 78});
    root->SetTag("HealthBar_Boss");
    out.bossBar = root;

    engine::UiImage* frame = Fill(world, root, "Frame")->Add<engine::UiImage>();
    frame->color = {0.06f, 0.02f, 0.05f, 0.78f};
    frame->cornerRadius = 14;
    frame->borderWidth = 2;
    frame->borderColor = Color::Hex(0x7A2C3C);
    frame->dropShadow = true;
    frame->raycastTarget = false;
    Icon(world, &frame->entity(), "Skull", kLeft, {10, -8}, {30, 30}, kBossLook);

    out.bossName = Label(world, root, "Name", kTop, {0, -4}, {w, 30}, "Boss", 22, Color::Hex(0xFFB8A0));
    // Set 12 px right of centre to clear the skull. With the default width of 520 the root is 568
    // wide and the slider 496, so it runs from 48 to 544, while the skull ends at 40.
    Entity* sliderObject = Node(world, root, "Slider", kBottom, {12, 12}, {w - 24, 26});
    engine::UiImage* fill = nullptr;
    out.bossSlider = FilledBar(world, sliderObject, def.bossGradient, 13, &fill);
    out.bossSlider->value = 1;
    out.bossFill = fill;
    // Has the slider's rectangle and is created after it, so the number lies over the fill.
    out.bossHealth = Label(world, root, "Health", kBottom, {12, 12}, {w - 24, 26}, "0", 18);

    // The skull is a child of the frame and the fill hangs under the slider, so these four entries
    // hide and show the whole bar. A new part placed directly under `root` must join the list, or
    // it stays on screen without a boss.
    for (Entity* part :
         {&frame->entity(), &out.bossName->entity(), sliderObject, &out.bossHealth->entity()}) {
        part->Activate(false);
        out.bossChill.emplace_back(part);
    }
}

// The root carries both the input and the view that reads it. The refs are filled even when touch
// is off, so the joystick can be switched on later by activating its root.
void Joystick(World& world, Entity* canvas, const RunHudOptions& options, RunHudRefs& out) {
    Entity* root = Fill(world, canvas, "Joystick");
    auto* stick = root->Add<game::JoystickInput>();
    auto* view = root->Add<game::JoystickView>();
    view->source = stick;
    view->radius = options.def.joystickRadius;
    // The 40 adds a 20 px rim around the knob's travel: the default radius of 72 gives a base of
    // 184 px and a knob of about 85.
    const float baseSize = options.def.joystickRadius * 2 + 40;
    auto place = [&](const char* name, float size, const char* look) {
        Entity* go = world.CreateObject(name, root);
        auto* rt = go->Add<engine::RectTransform>();
        rt->Place({0, 0}, view->restPosition, {size, size});
        // With the pivot in the middle, the rest position is the centre of both images, so the
        // knob sits in the middle of the base although their sizes differ.
        rt->pivot = {0.5f, 0.5f};
        auto* image = go->Add<engine::UiImage>();
        image->lookName = look;
        image->raycastTarget = false;
        return std::make_pair(rt, image);
    };
    auto [baseRect, baseImage] = place("Base", baseSize, kJoystickBaseLook);
    auto [knobRect, knobImage] = place("Knob", baseSize * 0.46f, kJoystickKnobLook);
    view->baseRect = baseRect;
    view->baseImage = baseImage;
    view->knobRect = knobRect;
    view->knobImage = knobImage;
    out.joystick = root;
    out.joystickView = view;
    out.joystickInput = stick;
    out.joystickBase = baseImage;
    out.joystickKnob = knobImage;
    root->Activate(options.touch);
}

void Debug(World& world, Entity* hud, RunHudRefs& out) {
    // Starts at 142, 8 px below the gold counter, which ends at 94 + 40 = 134.
    engine::UiImage* panel = Panel(world, hud, "DebugPanel", kTopLeft, {12, -142}, {156, 178});
    Entity* go = &panel->entity();
    Label(world, go, "Title", kTop, {0, -8}, {136, 30}, "DEBUG", 20, engine::kDefaultTheme.mutedText);
    out.debugGold = Button(world, go, "Gold", kTop, {0, -44}, {128, 54}, "Gold", palette::kGold, 24);
    out.debugDie = Button(world, go, "Die", kTop, {0, -108}, {128, 54}, "Die", palette::kDanger, 24);
    out.debugPanel = go;
}

} // namespace

RunHudRefs BuildRunHud(World& world, const RunHudOptions& options) {
    RunHudRefs out;
    const RunHudDef& def = options.def;
    engine::Canvas* hudCanvas = MakeCanvas(world, "HudCanvas", 0);
    hudCanvas->directionalFocus = false; // arrows and WASD steer the hero; these buttons are for pointers
    out.hudCanvas = hudCanvas;
    Entity* canvas = &hudCanvas->entity();
    Joystick(world, canvas, options, out); // under everything else
    Entity* hud = Fill(world, canvas, "Hud");
    out.hud = hud;
    TopBar(world, hud, def, out);
    out.killsText =
        Counter(world, hud, "Kills", -48, kKillsLook, Color::White(), def.counterFontSize, out.killsIcon);
    out.goldText =
        Counter(world, hud, "Gold", -94, kCoinLook, palette::kGoldText, def.counterFontSize, out.goldIcon);
    Buttons(world, hud, def, out);
    BossBar(world, hud, def, out);
    // Without the option the debug refs stay empty, so their users have to test them first.
    if (options.debug) Debug(world, hud, out);

    engine::Canvas* panelCanvas = MakeCanvas(world, "PanelCanvas", 20);
    out.panelCanvas = panelCanvas;
    detail::BuildRunPanels(world, &panelCanvas->entity(), out);
    return out;
}

} // namespace content
