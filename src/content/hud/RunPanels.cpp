/*
 * Builds the windows that open over a run: the pause menu with its side panels, the loss window
 * and the victory window. BuildRunPanels makes them in that order on one canvas and stores their
 * widgets in the caller's RunHudRefs. Modal builds the frame shared by the three big windows, Side
 * the one shared by the side panels, and the callers add buttons and texts to the big ones. The
 * roots are switched off during building, so nothing shows until other code activates one.
 */
#include "content/hud/RunPanels.h"

#include <string>

#include "content/hud/PauseRoom.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"

namespace content::detail {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kInset = Color::Hex(0x0F1422, 0.9f);

// A hidden full-screen root with its dim and a centred window.
ModalRefs Modal(World& world, Entity* canvas, const std::string& name, Vec2 size, Color dim,
                const std::string& title, Color titleColor) {
    // The root is still active on return: the three callers switch it off after adding their
    // content, and a new caller must do the same or its window shows from the start.
    ModalRefs m;
    Entity* root = Fill(world, canvas, name);
    m.root = root;
    // Created before the window so that it lies underneath; the other way round it would cover the
    // window's buttons and take their presses.
    m.blocker = Blocker(world, root, dim);
    engine::UiText* t = nullptr;
    m.panel = TitledPanel(world, root, "Window", kCentre, {0, 0}, size, title, titleColor, &t);
    t->fontSize = 48;
    m.title = t;
    return m;
}

SidePanelRefs Side(World& world, Entity* canvas, const std::string& name, const std::string& title,
                   bool left) {
    SidePanelRefs s;
    engine::UiText* t = nullptr;
    // Sized to stand beside the pause window. On the 1280 px canvas that window covers 400 to 880,
    // a left panel 28 to 368 and a right one 912 to 1252, which leaves 32 px between them. The
    // height of 484 equals the pause window's, so their tops line up.
    engine::UiImage* panel =
        TitledPanel(world, canvas, name, left ? kLeft : kRight, {left ? 28.0f : -28.0f, 0}, {340, 484}, title,
                    engine::kDefaultTheme.accent, &t);
    t->fontSize = 34;
    Entity* root = &panel->entity();
    s.root = root;
    s.title = t;
    // The 96 keeps the title strip free and the 22s are margins, which leaves a body 340 - 44 =
    // 296 px wide.
    Entity* body = Fill(world, root, "Body", 22, 22, 22, 96);
    s.body = body;
    engine::UiImage* inset = body->Add<engine::UiImage>();
    inset->color = kInset;
    inset->cornerRadius = 10;
    inset->borderWidth = 1;
    inset->borderColor = engine::kDefaultTheme.panelBorder;
    inset->raycastTarget = false;
    s.placeholder = FillLabel(world, body, "Placeholder", "Coming soon", 22, kMuted);
    s.placeholder->bold = false;
    root->Activate(false);
    return s;
}

void Pause(World& world, Entity* canvas, RunHudRefs& out) {
    out.pause =
        Modal(world, canvas, "PausePanel", {480, 484}, palette::kDim, "PAUSED", engine::kDefaultTheme.accent);
    Entity* window = &out.pause.panel->entity();
    // The three main buttons step by 76 px, which leaves 12 px between faces 64 px tall.
    out.pauseContinue =
        Button(world, window, "Continue", kTop, {0, -104}, {300, 64}, "Continue", palette::kGo);
    out.pauseRestart =
        Button(world, window, "Restart", kTop, {0, -180}, {300, 64}, "Restart", palette::kNeutral);
    out.pauseExit = Button(world, window, "Exit", kTop, {0, -256}, {300, 64}, "Exit", palette::kDanger);
    // Makes the half-width buttons of the two lower rows. Centred at -102 and 102 with a width of
    // 196, they cover -200 to -4 and 4 to 200, so 8 px lie between them. The last row ends at 408
    // + 52 = 460, 24 px above the window's foot.
    auto small = [&](const char* name, const char* label, float x, float y) {
        return Button(world, window, name, kTop, {x, y}, {196, 52}, label, palette::kMagic, 22);
    };
    out.statsButton = small("Stats", "Stats", -102, -344);
    out.inventoryButton = small("Inventory", "Inventory", 102, -344);
    out.magicBookButton = small("MagicBook", "Magic Book", -102, -408);
    out.settingsButton = small("Settings", "Settings", 102, -408);
    out.pause.root->Activate(false);

    // Above the pause dim so they can be used while paused; they never pause or block the run.
    out.stats = Side(world, canvas, "StatsTable", "Stats", true);
    // Inventory and Settings share the right-hand place, Stats and Magic Book the left, so a side
    // has room for one open panel at a time.
    out.inventory = Side(world, canvas, "Inventory", "Inventory", false);
    out.magicBook = Side(world, canvas, "MagicBook", "Magic Book", true);
    out.settings = Side(world, canvas, "Setting", "Settings", false);
    // Needs the roots of the four side panels, so it has to come after the Side calls. Those
    // panels are children of the canvas, not of the pause root, and hiding the pause root does not
    // hide them.
    auto* room = out.pause.root->Add<PauseRoom>();
    room->window = window;
    room->sidePanels = {out.stats.root, out.inventory.root, out.magicBook.root, out.settings.root};
}

void Lose(World& world, Entity* canvas, RunHudRefs& out) {
    out.lose = Modal(world, canvas, "LosePanel", {560, 420}, {0.14f, 0.01f, 0.03f, 0.74f}, "YOU DIED",
                     Color::Hex(0xFF5A4E));
    Entity* window = &out.lose.panel->entity();
    Label(world, window, "Subtitle", kTop, {0, -92}, {480, 32}, "The horde has overwhelmed you", 22, kMuted)
        ->bold = false;
    engine::UiImage* results = Box(world, window, "Results", kTop, {0, -134}, {480, 120}, kInset, 10);
    results->borderWidth = 1;
    results->borderColor = engine::kDefaultTheme.panelBorder;
    out.loseResults = &results->entity();
    // The results screen itself opens on Exit (content/results).
    out.loseResultsText =
        FillLabel(world, &results->entity(), "ResultsText",
                  "Continue to fight on at full health, or exit to see your results.", 22, kMuted);
    // The sentence is too long for one line of the 480 px box at this size, so it wraps and keeps
    // its font size.
    out.loseResultsText->wrap = true;
    out.loseResultsText->shrinkToFit = false;
    out.loseResultsText->bold = false;
    // Starts empty so that no count shows before one has been written.
    out.loseContinues =
        Label(world, window, "ContinuesLeft", kTop, {0, -262}, {480, 32}, "", 22, palette::kGoldText);
    // Three buttons of 160 px centred at -170, 0 and 170 cover -250 to -90, -80 to 80 and 90 to
    // 250. The gaps are 10 px, and 30 px stay free at both edges of the 560 px window.
    out.loseContinue =
        Button(world, window, "Continue", kBottom, {-170, 26}, {160, 64}, "Continue", palette::kGo);
    out.loseRestart =
        Button(world, window, "Restart", kBottom, {0, 26}, {160, 64}, "Restart", palette::kNeutral);
    out.loseExit = Button(world, window, "Exit", kBottom, {170, 26}, {160, 64}, "Exit", palette::kDanger);
    out.lose.root->Activate(false);
}

void Complete(World& world, Entity* canvas, RunHudRefs& out) {
    out.complete = Modal(world, canvas, "CompletePanel", {540, 400}, {0.07f, 0.05f, 0.0f, 0.7f}, "VICTORY!",
                         palette::kGoldText);
    Entity* window = &out.complete.panel->entity();
    Label(world, window, "Subtitle", kTop, {0, -92}, {480, 32}, "The final boss has fallen", 22, kMuted)
        ->bold = false;
    engine::UiImage* plate = Box(world, window, "TimePlate", kTop, {0, -144}, {360, 76}, kInset, 12);
    plate->borderWidth = 1;
    plate->borderColor = engine::kDefaultTheme.panelBorder;
    out.completeTime = FillLabel(world, &plate->entity(), "Time", "Time: 0:0", 38);
    // Two buttons of 200 px centred at -112 and 112 leave 24 px between them.
    out.completeContinue =
        Button(world, window, "Continue", kBottom, {-112, 28}, {200, 64}, "Continue", palette::kGo);
    out.completeExit = Button(world, window, "Exit", kBottom, {112, 28}, {200, 64}, "Exit", palette::kDanger);
    out.complete.root->Activate(false);
}

} // namespace

void BuildRunPanels(World& world, Entity* canvas, RunHudRefs& out) {
    Pause(world, canvas, out);
    Lose(world, canvas, out);
    Complete(world, canvas, out);
}

} // namespace content::detail
