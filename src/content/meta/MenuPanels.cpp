// The menu's smaller modals: statistics, settings and the save notice.
#include <string>

#include "content/meta/ComfortControls.h"
#include "content/meta/MenuHud.h"
#include "content/run/RunTuning.h"
#include "content/ui/UiKit.h"
#include "engine/core/World.h"

namespace content::detail {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr Color kInset = Color::Hex(0x0F1422, 0.9f);

// Returns only the value label, because the icon and the caption stay as built; the "0" stands
// until someone writes the real number. Rows are 50 px apart and 44 high. Row 6 ends at 444, and
// the close button starts at 540 - 80 = 460, so an eighth row needs a taller window.
engine::UiText* StatRow(World& world, Entity* window, int row, const char* icon, const char* caption) {
    const float y = -100.0f - 50.0f * static_cast<float>(row);
    engine::UiImage* plate =
        Box(world, window, std::string("Row_") + caption, kTop, {0, y}, {540, 44}, kInset, 10);
    Entity* p = &plate->entity();
    Icon(world, p, "Icon", kLeft, {10, 0}, {32, 32}, icon);
    Label(world, p, "Caption", kLeft, {54, 0}, {280, 40}, caption, 22, kMuted, engine::TextAlign::Left)
        ->bold = false;
    return Label(world, p, "Value", kRight, {-14, 0}, {200, 40}, "0", 24, Color::White(),
                 engine::TextAlign::Right);
}

// Settings sit in two columns: the picture on the left, sound and comfort on the right.
constexpr float kSettingColumnX = 236, kSettingRowWidth = 456;

// Returns the plate so the caller can put its control on the right. Column 0 is the left one, any
// other number the right. Plates of 456 px centred 236 px off the middle leave 16 px between the
// columns. Row 6 ends at 484, and the close button starts at 520, so another 56 px row would run
// into it.
Entity* SettingRow(World& world, Entity* window, int column, int row, const char* caption) {
    const float y = -100.0f - 56.0f * static_cast<float>(row);
    const float x = column == 0 ? -kSettingColumnX : kSettingColumnX;
    engine::UiImage* plate =
        Box(world, window, std::string("Row_") + caption, kTop, {x, y}, {kSettingRowWidth, 48}, kInset, 10);
    Label(world, &plate->entity(), "Caption", kLeft, {16, 0}, {240, 44}, caption, 22, Color::White(),
          engine::TextAlign::Left);
    return &plate->entity();
}

// The value is an index into the options, so the defaults in SettingsDef have to stay within their
// name lists.
engine::UiDropdown* Dropdown(World& world, Entity* row, const std::vector<std::string>& options, int value) {
    auto* d = Node(world, row, "Dropdown", kRight, {-8, 0}, {230, 38})->Add<engine::UiDropdown>();
    d->options = options;
    d->value = value;
    d->fontSize = 20;
    return d;
}

engine::UiToggle* Toggle(World& world, Entity* row, bool on) {
    auto* t = Node(world, row, "Toggle", kRight, {-8, 0}, {110, 34})->Add<engine::UiToggle>();
    t->isOn = on;
    // Set along with the state, so that the text and the switch agree from the start.
    t->label = on ? "On" : "Off";
    t->fontSize = 20;
    return t;
}

} // namespace

void BuildStatsPanel(World& world, MenuRefs& out) {
    MenuModal m = MakeModal(world, "Statistics", kMenuModalOrder, {620, 540}, "STATISTICS");
    out.statsPanel = m.root;
    // The save keeps the kills of the last run that beat the threshold, not the best run's.
    const std::string kills = "Last run over " + std::to_string(kRun.enemyDieMax) + " kills";
    // The caption is built at run time from the threshold in kRun. The string is a named local so
    // that the pointer from c_str() stays valid during the call.
    out.statKills = StatRow(world, m.window, 0, "ui_icon_kills", kills.c_str());
    out.statTime = StatRow(world, m.window, 1, "ui_star", "Fastest victory");
    out.statGold = StatRow(world, m.window, 2, "coin", "Gold");
    out.statHeroes = StatRow(world, m.window, 3, "hero_warrior", "Heroes");
    out.statPowerUps = StatRow(world, m.window, 4, "icon_damage", "Power-up levels");
    out.statContinues = StatRow(world, m.window, 5, "item_feather", "Continues per run");
    out.statBestKills = StatRow(world, m.window, 6, "ui_icon_kills", "Most kills in a run");
    out.statsClose = Button(world, m.window, "Close", kBottom, {0, 22}, {200, 58}, "Close", palette::kDanger);
}

// The states passed here are only what the controls show when built. The comfort controls go into
// out.comfort, the struct that BindComfort takes, while the others are stored in MenuRefs
// directly.
void BuildSettingsPanel(World& world, const SettingsDef& def, MenuRefs& out) {
    MenuModal m = MakeModal(world, "Settings", kMenuModalOrder, {1000, 600}, "SETTINGS");
    out.settingsPanel = m.root;
    out.qualityDropdown =
        Dropdown(world, SettingRow(world, m.window, 0, 0, "Quality"), def.qualityNames, def.defaultQuality);
    out.resolutionDropdown = Dropdown(world, SettingRow(world, m.window, 0, 1, "Resolution"),
                                      def.resolutionNames, def.defaultResolution);
    out.fullScreenToggle = Toggle(world, SettingRow(world, m.window, 0, 2, "Full screen"), false);
    out.floatingTextToggle = Toggle(world, SettingRow(world, m.window, 0, 3, "Damage numbers"), true);
    ComfortRefs& c = out.comfort;
    // Index 0 is "100 %", which pairs with 1.0 in uiScales. The names and the scales are separate
    // lists, so an entry added to one must be added to the other at the same place.
    c.uiScale = Dropdown(world, SettingRow(world, m.window, 0, 4, "HUD size"), kComfort.uiScaleNames, 0);
    c.shake = Toggle(world, SettingRow(world, m.window, 0, 5, "Screen shake"), true);
    c.flashing = Toggle(world, SettingRow(world, m.window, 0, 6, "Reduce flashing"), false);
    Entity* music = SettingRow(world, m.window, 1, 0, "Music");
    out.musicToggle = Toggle(world, music, true);
    // The toggle takes 8 + 110 = 118 px from the row's right edge, so 126 puts the volume control
    // 8 px to its left. Widening the toggle means moving this and the effects row too.
    AddVolume(world, music, 126, 110, c.music, c.musicDown, c.musicUp);
    Entity* effects = SettingRow(world, m.window, 1, 1, "Effects");
    out.effectsToggle = Toggle(world, effects, true);
    AddVolume(world, effects, 126, 110, c.effects, c.effectsDown, c.effectsUp);
    out.hintsToggle = Toggle(world, SettingRow(world, m.window, 1, 2, "First-run hints"), true);
    c.focus = Toggle(world, SettingRow(world, m.window, 1, 3, "Pause when away"), true);
    out.settingsClose =
        Button(world, m.window, "Close", kBottom, {0, 22}, {200, 58}, "Close", palette::kDanger);
}

void BuildNoticePanel(World& world, MenuRefs& out) {
    // Sorting order 30 against the other modals' 10 puts the notice on top even if one of them is
    // open.
    MenuModal m = MakeModal(world, "Notice", kMenuNoticeOrder, {720, 340}, "SAVE FILE");
    out.noticePanel = m.root;
    out.noticeText = Label(world, m.window, "Text", kTop, {0, -100}, {640, 140}, "", 22, Color::White());
    // The text is filled in later and its length isn't known here. It breaks into lines within the
    // 640 px box and keeps its size of 22 instead of shrinking to a single line.
    out.noticeText->wrap = true;
    out.noticeText->shrinkToFit = false;
    out.noticeText->bold = false;
    out.noticeOk = Button(world, m.window, "Ok", kBottom, {0, 22}, {200, 58}, "OK", palette::kGo);
}

} // namespace content::detail
