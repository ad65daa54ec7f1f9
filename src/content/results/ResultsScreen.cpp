/*
 * Builds the results window hidden, with summary tiles, the damage rows, the run chart and the
 * buttons, and later connects it to the statistics component. Sizes follow from ResultsScreenDef,
 * and the chart's position depends on the height of the skills grid above it. BuildResultsScreen
 * collects the objects in ResultsScreenRefs; WireResults then hands them to the components that
 * fill them in. Text labels are paired with result lines by index, so both must come from
 * ResultLines() in the same order.
 */
#include "content/results/ResultsScreen.h"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "content/progression/CardCatalog.h"
#include "content/results/ResultLines.h"
#include "content/results/ResultRows.h"
#include "content/results/RunChart.h"
#include "content/ui/FitCanvas.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"
#include "game/progression/LevelSystem.h"
#include "game/results/RunRecord.h"
#include "game/results/Stat_Skill_Manager.h"
#include "game/run/GameManager.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;
using S = game::Stat_Skill_Manager;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kInset = Color::Hex(0x0F1422, 0.92f);
constexpr Color kRowFace = Color::Hex(0x161D30, 0.95f);
constexpr Color kRowBorder = Color::Hex(0x2E3A5C);
constexpr Color kTrack = Color::Hex(0x0A0E18);
constexpr Color kBar = Color::Hex(0x5B7CFA);
constexpr Color kVeil{0.03f, 0.04f, 0.08f, 0.62f};
constexpr Color kTitle = palette::kGoldText;

// A row: the icon square on the left, the line and the share bar to its right.
float IconSize(const ResultsScreenDef& def) {
    // The icon and the bar are derived from the row size. A row of 380 by 52 gets a 42 px icon,
    // text starting at 58 and a bar 310 wide.
    return def.rowSize.y - 10;
}
float TextLeft(const ResultsScreenDef& def) {
    return IconSize(def) + 16;
}
float BarWidth(const ResultsScreenDef& def) {
    return def.rowSize.x - TextLeft(def) - 12;
}

// A linear search through the catalogue, run once per row while building. It returns null for an
// unknown id, and SkillIcon then draws an empty frame.
const CardDef* CardFor(std::string_view id) {
    for (const CardDef& card : Cards())
        if (card.id == id) return &card;
    return nullptr;
}

// The card's picture, as the skill row of the HUD draws it.
void SkillIcon(World& world, Entity* parent, const CardDef* card, float size) {
    engine::UiImage* frame =
        Box(world, parent, "Icon", kLeft, {6, 0}, {size, size}, Color::Hex(0x0B0F1A, 0.6f), 9);
    frame->borderWidth = 2;
    frame->borderColor = kRowBorder;
    if (!card) return;
    Entity* go = &frame->entity();
    if (card->needsTile) {
        Box(world, go, "Tile", kCentre, {0, 0}, {size - 8, size - 8}, card->tile, 7);
        Icon(world, go, "Look", kCentre, {0, 0}, {size * 0.58f, size * 0.58f}, card->look);
    } else {
        Icon(world, go, "Look", kCentre, {0, 0}, {size - 6, size - 6}, card->look);
    }
}

// Makes one row with everything ResultRows changes later: the row's place, the width of the fill
// and the veil. Its position here is only a start, since Arrange() sets the real one.
ResultRows::Row SkillRow(World& world, Entity* grid, const ResultLineDef& line, const ResultsScreenDef& def,
                         ResultsScreenRefs& out) {
    const Vec2 size = def.rowSize;
    engine::UiImage* face = Box(world, grid, "Row", kTopLeft, {0, 0}, size, kRowFace, 10);
    face->borderWidth = 1;
    face->borderColor = kRowBorder;
    Entity* row = &face->entity();
    SkillIcon(world, row, CardFor(line.cardId), IconSize(def));
    const float left = TextLeft(def);
    // The text is a starting value; the label goes into `out.lines`, through which WireResults
    // hands it to the statistics component.
    engine::UiText* text =
        Label(world, row, "Line", kTopLeft, {left, -2}, {size.x - left - 10, 24},
              std::string(line.prefix) + "0K DMG", def.lineFontSize, Color::White(), engine::TextAlign::Left);
    text->outline = 1;
    out.lines.emplace_back(text);
    engine::UiImage* track =
        Box(world, row, "Track", kBottomLeft, {left, 6}, {BarWidth(def), 7}, kTrack, 3.5f);
    // The fill is a child of the track and anchored to its left edge, so it grows to the right
    // inside it.
    engine::UiImage* fill = Box(world, &track->entity(), "Fill", kLeft, {0, 0}, {6, 7}, kBar, 3.5f);
    fill->shading = 0.4f;
    Entity* veil = &Box(world, row, "Veil", kCentre, {0, 0}, size, kVeil, 10)->entity();
    veil->Activate(false);
    // The counter's member pointer goes along with the row, so ResultRows can read the damage
    // without knowing which skill it shows.
    return {row, fill, veil, line.counter};
}

engine::UiText* SummaryTile(World& world, Entity* strip, const char* name, int index, float width,
                            const char* look, const std::string& text, Color color, int fontSize) {
    // Tiles are placed by index with a gap of 12, the same gap Summary() subtracts when it works
    // out the width.
    engine::UiImage* tile =
        Box(world, strip, name, kLeft, {index * (width + 12), 0}, {width, 64}, kInset, 12);
    tile->borderWidth = 1;
    tile->borderColor = engine::kDefaultTheme.panelBorder;
    Entity* go = &tile->entity();
    Icon(world, go, "Icon", kLeft, {12, 0}, {38, 38}, look);
    engine::UiText* label = Label(world, go, "Text", kLeft, {60, 0}, {width - 70, 40}, text, fontSize, color,
                                  engine::TextAlign::Left);
    return label;
}

void Summary(World& world, Entity* window, const ResultsScreenDef& def, ResultsScreenRefs& out) {
    const float inner = def.windowSize.x - 60;
    // Four tiles and three gaps fill the strip exactly. With an inner width of 1140 each tile is
    // (1140 - 36) / 4 = 276 wide, and they start at 0, 288, 576 and 864.
    const float width = (inner - 3 * 12) / 4;
    Entity* strip = Node(world, window, "Summary", kTop, {0, -94}, {inner, 64});
    const int f = def.summaryFontSize;
    out.time =
        SummaryTile(world, strip, "Time", 0, width, "icon_cooldown", "Survival time: 0:0", Color::White(), f);
    out.gold =
        SummaryTile(world, strip, "Gold", 1, width, "coin", "Gold Collected: 0", palette::kGoldText, f);
    out.kills = SummaryTile(world, strip, "Kills", 2, width, "ui_icon_kills", "Kills: 0", Color::White(), f);
    out.level = SummaryTile(world, strip, "Level", 3, width, "ui_star", "Level: 1", Color::Hex(0x7FE3FF), f);
}

// The skills grid: every results line, filled column by column.
Vec2 SkillsGridSize(const ResultsScreenDef& def) {
    // Column count and rounding must match ResultRows::Arrange, or the rows would not fit the grid
    // measured here. For 17 lines in 3 columns there are 6 to a column; rows of 380 by 52 with a
    // gap of 7 then need 1154 by 347.
    const int cols = std::max(def.columns, 1);
    const int perColumn = static_cast<int>((ResultLines().size() + cols - 1) / cols);
    return {cols * def.rowSize.x + (cols - 1) * def.rowGap,
            perColumn * def.rowSize.y + (perColumn - 1) * def.rowGap};
}

// Distance from the window's top to the grid. Skills() places the grid with it and Chart()
// computes the grid's lower edge from it, so both move together.
constexpr float kSkillsTop = 194;

// Hands ResultRows the same column count, row size and gap that SkillsGridSize() used, and a bar
// width equal to that of the tracks.
void Skills(World& world, Entity* window, const ResultsScreenDef& def, ResultsScreenRefs& out) {
    const int cols = std::max(def.columns, 1);
    const std::vector<ResultLineDef>& lines = ResultLines();
    const Vec2 gridSize = SkillsGridSize(def);
    engine::UiText* heading = Label(world, window, "DamageHeading", kTop, {0, -166}, {gridSize.x, 24},
                                    "DAMAGE BY SKILL", 20, kMuted);
    heading->outline = 1;
    Entity* grid = Node(world, window, "Skills", kTop, {0, -kSkillsTop}, gridSize);
    auto* rows = grid->Add<ResultRows>();
    rows->columns = cols;
    rows->rowSize = def.rowSize;
    rows->gap = def.rowGap;
    rows->barWidth = BarWidth(def);
    // Adds the row and its label in the same pass, so `rows->rows` and `out.lines` both follow
    // ResultLines().
    for (const ResultLineDef& line : lines)
        rows->rows.push_back(SkillRow(world, grid, line, def, out));
    // No statistics are connected yet, so all damages read as zero: the rows take their places in
    // listed order, with veils on and bars hidden.
    rows->Arrange();
    out.rows = rows;
}

engine::UiText* Legend(World& world, Entity* parent, const char* name, float x, Color color, bool round,
                       const char* text) {
    // A corner radius of 6 on a 12 px box makes a full circle, so a round key shows a dot and the
    // others a square with slightly softened corners.
    Box(world, parent, std::string(name) + "Swatch", kTopLeft, {x, -8}, {12, 12}, color, round ? 6 : 2);
    engine::UiText* t = Label(world, parent, name, kTopLeft, {x + 18, -3}, {180, 22}, text, 15, kMuted,
                              engine::TextAlign::Left);
    t->bold = false;
    return t;
}

// Under the skills: the run's kills per minute, its level and the bosses, with a legend on top.
void Chart(World& world, Entity* window, const ResultsScreenDef& def, ResultsScreenRefs& out) {
    const float inner = def.windowSize.x - 60;
    // The chart starts 10 below the grid. With a grid 347 high that is 194 + 347 + 10 = 551 from
    // the window's top, so more skill lines push it down.
    const float skillsBottom = kSkillsTop + SkillsGridSize(def).y;
    engine::UiImage* face =
        Box(world, window, "RunChart", kTop, {0, -(skillsBottom + 10)}, {inner, def.chartHeight}, kInset, 12);
    face->borderWidth = 1;
    face->borderColor = engine::kDefaultTheme.panelBorder;
    Entity* box = &face->entity();
    const RunChartDef look;
    Legend(world, box, "KillsKey", 16, look.kills, false, "Kills per minute");
    Legend(world, box, "LevelKey", 176, look.level, true, "Level");
    Legend(world, box, "BossKey", 256, look.boss, false, "Boss");
    auto* chart = box->Add<RunChart>();
    chart->def = look;
    // The three labels at the top right start empty and differ only in name and offset; the chart
    // component receives them to fill.
    const auto scale = [&](const char* name, float x) {
        engine::UiText* t = Label(world, box, name, kTopRight, {x, -3}, {200, 22}, "", 15, Color::White(),
                                  engine::TextAlign::Right);
        t->bold = false;
        return t;
    };
    chart->killsScale = scale("KillsScale", -196);
    chart->levelScale = scale("LevelScale", -96);
    chart->endLabel = scale("Length", -16);
    // The plot keeps 16 free on either side, 8 below and 28 above, where the legend and the scale
    // labels sit.
    Entity* plot = Node(world, box, "Plot", kBottomLeft, {16, 8}, {inner - 32, def.chartHeight - 36});
    Box(world, plot, "Axis", kBottomLeft, {0, 0}, {inner - 32, 1}, engine::kDefaultTheme.panelBorder);
    // The chart gets its plot area and the note for an empty run here; the record it draws comes
    // later, from WireResults.
    chart->plot = plot;
    chart->empty =
        Label(world, plot, "Empty", kCentre, {0, 0}, {400, 24}, "Not a minute played yet", 16, kMuted);
    out.chart = chart;
}

// Only creates the two buttons and the hint. What they do is bound in WireResults, once the game
// manager is known.
void Buttons(World& world, Entity* window, ResultsScreenRefs& out) {
    out.again =
        Button(world, window, "PlayAgain", kBottom, {-130, 24}, {240, 62}, "Play Again", palette::kGo);
    out.menu =
        Button(world, window, "MainMenu", kBottom, {130, 24}, {240, 62}, "Main Menu", palette::kNeutral);
    engine::UiText* hint =
        Label(world, window, "Hint", kBottomRight, {-22, 18}, {260, 24},
              "Arrows or WASD + Enter, pad, or click", 16, kMuted, engine::TextAlign::Right);
    hint->outline = 1;
    hint->bold = false;
}

// A persistent binding to one of the component's named operations; drops any earlier closure.
void BindOperation(engine::UiButton* button, engine::Component* target, const char* operation) {
    // A missing button or target leaves the button as it was, so callers can pass optional links
    // without checking them.
    if (!button || !target) return;
    button->onClick = nullptr;
    button->target = target;
    button->operation = operation;
}

} // namespace

// The sections are added from top to bottom, and the root is hidden at the end. The screen does
// nothing useful until WireResults has run on the returned refs.
ResultsScreenRefs BuildResultsScreen(World& world, const ResultsScreenDef& def) {
    ResultsScreenRefs out;
    engine::Canvas* canvas = MakeCanvas(world, "ResultsCanvas", def.sortingOrder);
    out.canvas = canvas;
    Entity* root = Fill(world, &canvas->entity(), "ResultTable");
    Blocker(world, root, Color{0.02f, 0.03f, 0.07f, 0.8f});
    // TitledPanel hands the title label back through its last argument, which allows the font size
    // to be changed below.
    engine::UiText* title = nullptr;
    engine::UiImage* panel =
        TitledPanel(world, root, "Window", kCentre, {0, 0}, def.windowSize, "RESULTS", kTitle, &title);
    title->fontSize = 48;
    Entity* window = &panel->entity();
    window->Add<FitCanvas>();
    Summary(world, window, def, out);
    Skills(world, window, def, out);
    Chart(world, window, def, out);
    Buttons(world, window, out);
    out.root = root;
    root->Activate(false);
    return out;
}

// Connects the built screen to the run. The statistics component gets the labels and the root it
// shows, the rows get the statistics to rank by, and the chart gets the run's record.
void WireResults(const ResultsScreenRefs& ui, S& stats, const ResultsLinks& links) {
    stats.resultTable = ui.root;
    stats.loseTable = links.loseTable;
    stats.LevelSystem = links.levels;
    stats.t_time = ui.time;
    stats.t_gold = ui.gold;
    stats.t_Kills = ui.kills;
    stats.t_level = ui.level;
    // Must come before the loop below, which reads `stats.lines`.
    GiveResultLines(stats);
    const std::vector<S::Line>& lines = stats.lines;
    // Line i and label i belong to the same skill because both lists were made from ResultLines().
    // Each line names, by member pointer, the field that takes its label.
    for (size_t i = 0; i < lines.size() && i < ui.lines.size(); ++i)
        stats.*lines[i].label = ui.lines[i];
    // Until this is set, Arrange() sees zero damage everywhere, so it has to happen before the
    // screen first opens.
    if (ResultRows* rows = ui.rows.Get()) rows->stats = &stats;
    if (RunChart* chart = ui.chart.Get()) chart->record = links.record;

    // Operations are bound by name, so these strings must match the ones the target components
    // offer.
    BindOperation(ui.again.Get(), links.gameManager, "RestartGame");
    BindOperation(ui.menu.Get(), links.gameManager, "ExitGame");
    BindOperation(links.loseExit, &stats, "Result");
    // This button has two things to do, hide the complete panel and then show the results, which a
    // single named operation on `stats` does not cover; hence the closure.
    if (links.completeExit) {
        // The closure runs long after this function returns, so it holds refs and checks both
        // again at the click. The `links` struct itself is not captured.
        engine::Ref<S> ref = &stats;
        engine::Ref<engine::Entity> complete = links.completePanel;
        links.completeExit->onClick = [ref, complete] {
            if (auto* panel = complete.Get()) panel->Activate(false);
            if (S* s = ref.Get()) s->Result();
        };
    }
}

} // namespace content
