/*
 * Builds the stats panel from a constant table in which each row names a caption, an icon look, a
 * colour and the StatsManager field that will hold its value label. BuildStatsTable sizes the
 * panel, adds the manager to the panel's root, then walks the table and stores each new label in
 * its field. The manager has to exist before the first row, because the labels are stored in it.
 * Every value starts as "0" here.
 */
#include "content/stats/StatsTable.h"

#include <array>
#include <string>

#include "content/hud/SidePanelKit.h"
#include "engine/core/World.h"
#include "game/ads/ADSManager.h"
#include "game/hero/Warrior.h"
#include "game/hud/GUI_Manager.h"
#include "game/stats/StatsManager.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;
using LabelField = engine::Ref<engine::UiText> game::StatsManager::*;

struct StatRowDef {
    const char* caption;
    const char* look;
    /// Looks that are not icon tiles get a small dark tile behind them.
    bool needsTile;
    Color value;
    // Pointer to a member, so the loop can fill a different StatsManager field for each row
    // without a switch.
    LabelField label;
};

// In the order the panel lists them; value colours tell the families apart at a glance.
constexpr Color kLife = Color::Hex(0xFF7A6E), kPower = Color::Hex(0xFFB347), kPace = Color::Hex(0x8FE388),
                kGrowth = Color::Hex(0x7FD3FF), kFortune = Color::Hex(0xFFD34D),
                kGuard = Color::Hex(0xC9D3EA);
// Keep the size equal to the number of rows: a missing row would leave a null caption, which the
// row name is built from.
constexpr std::array<StatRowDef, 11> kRows{{
    {"Max health", "icon_health", false, kLife, &game::StatsManager::maxHealth},
    {"Damage", "icon_damage", false, kPower, &game::StatsManager::baseDamage},
    {"Move speed", "icon_speed", false, kPace, &game::StatsManager::moveSpeed},
    {"Attacks / s", "icon_cooldown", false, kPace, &game::StatsManager::attackSpeed},
    {"Critical", "icon_crit", false, kPower, &game::StatsManager::critical},
    {"EXP gain", "gem_blue", true, kGrowth, &game::StatsManager::expGain},
    {"Regen", "item_heart", true, kLife, &game::StatsManager::regen},
    {"Magnet", "icon_magnet", false, kGrowth, &game::StatsManager::godHand},
    {"Luck", "icon_luck", false, kFortune, &game::StatsManager::luck},
    {"Continues left", "item_feather", true, kFortune, &game::StatsManager::revive},
    {"Armor", "icon_armor", false, kGuard, &game::StatsManager::armor},
}};

struct StatsTableDef {
    float panelHeight = 580;
    float rowHeight = 37;
    float rowStep = 41;
    float iconSize = 30;
    int captionFont = 19;
    int valueFont = 23;
};
constexpr StatsTableDef kTable;

constexpr Color kTile = Color::Hex(0x0B0F1A, 0.85f);

void RowIcon(World& world, Entity* row, const StatRowDef& def) {
    const Vec2 at{8, 0}, size{kTable.iconSize, kTable.iconSize};
    if (!def.needsTile) {
        Icon(world, row, "Icon", kLeft, at, size, def.look);
        return;
    }
    // The tile takes the icon's full 30 units, and the look on it shrinks to 0.78 of that, 23.4
    // units.
    engine::UiImage* tile = Box(world, row, "Tile", kLeft, at, size, kTile, 7);
    tile->borderWidth = 1;
    tile->borderColor = engine::kDefaultTheme.panelBorder;
    Icon(world, &tile->entity(), "Icon", kCentre, {0, 0}, size * 0.78f, def.look);
}

} // namespace

game::StatsManager* BuildStatsTable(World& world, const RunHudRefs& hud, const StatsTableLinks& links) {
    const SidePanelRefs& panel = hud.stats;
    Entity* root = panel.root.Get();
    // Leaves before anything is added, so callers must expect null.
    if (!root || !panel.body) return nullptr;
    sidepanel::FitHeight(panel, kTable.panelHeight);

    auto* stats = root->Add<game::StatsManager>();
    stats->warrior = links.hero;
    stats->_AdsManager = links.ads;
    for (size_t i = 0; i < kRows.size(); ++i) {
        const StatRowDef& def = kRows[i];
        Entity* row = sidepanel::Row(world, panel, static_cast<int>(i), kTable.rowHeight, kTable.rowStep,
                                     std::string("Row_") + def.caption);
        RowIcon(world, row, def);
        // The icon covers 8 to 38, so a caption at 16 + 30 = 46 keeps 8 units clear of it.
        sidepanel::Caption(world, row, 16 + kTable.iconSize, 140, def.caption, kTable.captionFont);
        stats->*def.label = Label(world, row, "Value", kRight, {-10, 0}, {110, 34}, "0", kTable.valueFont,
                                  def.value, engine::TextAlign::Right);
    }
    // The handler runs long after links has gone, so it keeps its own Ref and checks it on each
    // click.
    engine::Ref<game::GUI_Manager> gui = links.gui;
    sidepanel::AddCloseButton(world, panel, [gui] {
        if (game::GUI_Manager* g = gui.Get()) g->ActiveStatsTable();
    });
    return stats;
}

} // namespace content
