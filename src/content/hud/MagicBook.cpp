/*
 * Builds the book's widgets once and afterwards only rewrites them from the run's state.
 * BuildMagicBook puts a MagicBookView on the panel's root, then makes two tabs and two pages whose
 * rows are stored in the view. Clicking a tab calls ShowPage, which switches the pages and
 * refreshes at once; Update then refills the visible page alone. Card levels are read through
 * UpgradeManager and owned combos through Skill_Combo. The fill steps find widgets by position, so
 * they must walk Cards() and the combo tables in the same order as the build steps did.
 */
#include "content/hud/MagicBook.h"

#include <string>

#include "content/hud/SidePanelKit.h"
#include "content/progression/CardCatalog.h"
#include "content/skills/combo/ComboRecipes.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/hud/GUI_Manager.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/UpgradeManager.h"

namespace content {

namespace {

using namespace content::ui;
using engine::World;

constexpr Color kMuted = engine::kDefaultTheme.mutedText;
constexpr float kTabsHeight = 40;

// Linear search by id. Null means no card has that id, and FillCombos then prints the recipe's raw
// id in place of a title.
const CardDef* CardById(const std::string& id) {
    for (const CardDef& c : Cards())
        if (c.id == id) return &c;
    return nullptr;
}

// def.card is a pointer to a member of UpgradeManager, so each card definition names the field
// that holds its own object. A missing manager, member, object or component gives null, which
// callers treat as a card not taken.
const game::LevelSkillManager* LevelOf(const game::UpgradeManager* cards, const CardDef& def) {
    if (!cards || !def.card) return nullptr;
    const engine::Entity* go = (cards->*def.card).Get();
    return go ? go->Get<game::LevelSkillManager>() : nullptr;
}

// Drops every trailing exclamation mark, so a pickup label "Name!!" reads "Name" in the list;
// marks inside the label stay.
std::string ComboName(const ComboPickupDef& pickup) {
    std::string s = pickup.label;
    while (!s.empty() && s.back() == '!')
        s.pop_back();
    return s;
}

// Returns the picture inside the tile, not the tile, because the caller sets its look later. The
// look name is empty here and the picture is 2 px smaller than the tile on each side.
engine::UiImage* CardIcon(World& world, Entity* parent, float x, float size) {
    engine::UiImage* tile =
        Box(world, parent, "Tile", kLeft, {x, 0}, {size, size}, Color::Hex(0x0B0F1A, 0.6f), 7);
    engine::UiImage* look = Icon(world, &tile->entity(), "Look", kCentre, {0, 0}, {size - 4, size - 4}, "");
    return look;
}

// The area under the tabs, as tall as what is left of the body.
Entity* Page(World& world, Entity* body, const char* name) {
    return Fill(world, body, name, 0, 0, 0, kTabsHeight + 6);
}

// Rows hang from the page's top at rowStep intervals: with the default step of 49, row 2 sits at
// -2 * 49 - 4 = -102. Odd and even rows get different shades.
Entity* PageRow(World& world, Entity* page, int index, const MagicBookDef& def, const std::string& name) {
    engine::UiImage* plate =
        Box(world, page, name, kTop, {0, -def.rowStep * static_cast<float>(index) - 4}, {0, def.rowHeight},
            index % 2 ? Color::Hex(0x222B42, 0.95f) : Color::Hex(0x1B2236, 0.95f), 8);
    auto* rect = plate->Get<engine::RectTransform>();
    // Anchored to both sides of the page, the row takes the page's width, and the negative
    // sizeDelta takes 12 px off it. This replaces the zero width given to Box.
    rect->anchorMin.x = 0, rect->anchorMax.x = 1, rect->sizeDelta.x = -12;
    return &plate->entity();
}

// Makes a fixed pool of skill rows with blank texts, since which skills are learnt changes during
// the run. Stat cards instead get one tile each, with the look set here for good.
void BuildSkillsPage(World& world, Entity* page, const MagicBookDef& def, MagicBookView& view) {
    for (int i = 0; i < def.skillRows; ++i) {
        Entity* row = PageRow(world, page, i, def, "Skill" + std::to_string(i));
        MagicBookView::SkillRow r;
        r.root = row;
        r.icon = CardIcon(world, row, 5, 36);
        r.title = Label(world, row, "Title", kTopLeft, {48, -2}, {120, 22}, "", 16, Color::White(),
                        engine::TextAlign::Left);
        for (int p = 0; p < def.pips; ++p) {
            // Pips are placed from the right edge but numbered from the left: with 10 pips, pip 0
            // is at -8 - 99 = -107 and pip 9 at -8. FillSkills relies on this to light them from
            // left to right.
            engine::UiImage* pip =
                Box(world, row, "Pip", kTopRight, {-8.0f - 11.0f * static_cast<float>(def.pips - 1 - p), -8},
                    {8, 8}, def.pipOff, 2);
            pip->borderWidth = 1;
            pip->borderColor = Color::Hex(0x3A4566);
            r.pips.emplace_back(pip);
        }
        r.next = Label(world, row, "Next", kBottomLeft, {48, 3}, {228, 20}, "", 13, kMuted,
                       engine::TextAlign::Left);
        r.next->bold = false;
        // Hidden until FillSkills gives the row a learnt skill.
        row->Activate(false);
        view.skillRows.push_back(r);
    }
    view.emptySkills =
        Label(world, page, "NoSkills", kTop, {0, -20}, {280, 24}, "No skill learnt yet", 16, kMuted);
    // The stat section starts below the last possible skill row, 49 * 7 + 6 = 349 px down by
    // default, so it keeps its place however many skills are learnt.
    const float statsTop = def.rowStep * static_cast<float>(def.skillRows) + 6;
    Label(world, page, "StatsHeading", kTopLeft, {8, -statsTop}, {280, 20}, "STAT CARDS TAKEN", 13, kMuted,
          engine::TextAlign::Left);
    int tile = 0;
    // The nth tile belongs to the nth Stat card in Cards(). FillSkills counts in the same way, so
    // a change to this filter has to be made there too.
    for (const CardDef& c : Cards()) {
        if (c.kind != CardKind::Stat) continue;
        Entity* root = Node(world, page, "Stat_" + c.id, kTopLeft,
                            {6.0f + 36.0f * static_cast<float>(tile), -statsTop - 22}, {34, 40});
        MagicBookView::StatTile t;
        t.root = root;
        t.icon = Icon(world, root, "Look", kTop, {0, 0}, {26, 26}, c.look);
        t.count = Label(world, root, "Count", kBottom, {0, 0}, {34, 16}, "", 13, Color::White());
        view.statTiles.push_back(t);
        ++tile;
    }
    view.emptyStats = Label(world, page, "NoStats", kTopLeft, {8, -statsTop - 30}, {280, 22}, "None yet", 14,
                            kMuted, engine::TextAlign::Left);
}

void BuildCombosPage(World& world, Entity* page, const MagicBookDef& def, MagicBookView& view) {
    // Row i shows pickup i here, while FillCombos reads recipe i for it, so the two tables must
    // list the combos in the same order.
    for (size_t i = 0; i < kComboPickups.size(); ++i) {
        const ComboPickupDef& pickup = kComboPickups[i];
        Entity* row = PageRow(world, page, static_cast<int>(i), def, std::string("Combo_") + pickup.name);
        MagicBookView::ComboRow r;
        r.gem = Icon(world, row, "Gem", kLeft, {6, 0}, {34, 34}, pickup.look);
        r.title = Label(world, row, "Title", kTopLeft, {48, -2}, {160, 22}, ComboName(pickup), 14,
                        pickup.labelColor, engine::TextAlign::Left);
        r.state = Label(world, row, "State", kTopRight, {-8, -2}, {80, 22}, "", 13, kMuted,
                        engine::TextAlign::Right);
        r.recipe = Label(world, row, "Recipe", kBottomLeft, {48, 3}, {228, 20}, "", 13, kMuted,
                         engine::TextAlign::Left);
        r.recipe->bold = false;
        view.comboRows.push_back(r);
    }
}

} // namespace

// Reopens on the page last shown, and refreshes it at once through ShowPage.
void MagicBookView::OnActivate() {
    ShowPage(m_page);
}

// Any number other than 1 selects the skills page. The closing Update fills the new page now, so
// it doesn't appear with old contents.
void MagicBookView::ShowPage(int page) {
    m_page = page == 1 ? 1 : 0;
    if (auto* p = skillsPage.Get()) p->Activate(m_page == 0);
    if (auto* p = combosPage.Get()) p->Activate(m_page == 1);
    if (auto* t = skillsTab.Get()) t->color = m_page == 0 ? palette::kMagic : palette::kNeutral;
    if (auto* t = combosTab.Get()) t->color = m_page == 1 ? palette::kMagic : palette::kNeutral;
    Update();
}

void MagicBookView::Update() {
    if (m_page == 0)
        FillSkills();
    else
        FillCombos();
}

void MagicBookView::FillSkills() {
    const game::UpgradeManager* um = cards.Get();
    size_t row = 0;
    for (const CardDef& c : Cards()) {
        // Learnt skills beyond the number of rows are left out.
        if (c.kind != CardKind::Skill || row >= skillRows.size()) continue;
        const game::LevelSkillManager* lv = LevelOf(um, c);
        if (!lv || lv->_lv < 1) continue;
        // The row index advances only for a learnt skill, so the list has no gaps and follows the
        // order of Cards().
        const SkillRow& r = skillRows[row++];
        r.root->Activate(true);
        r.icon->lookName = c.look;
        r.title->text = c.title;
        // With _lv 3 and 5 steps, pips 0 to 2 are lit and EntryFor(3) supplies the next text. At
        // _lv 5 nothing is looked up and the row reads "Fully upgraded", as it also does when the
        // lookup returns null.
        const int steps = static_cast<int>(lv->lv.size());
        for (size_t p = 0; p < r.pips.size(); ++p)
            r.pips[p]->color = static_cast<int>(p) < lv->_lv ? def.pipOn : def.pipOff;
        const game::LV* next = lv->_lv < steps ? lv->EntryFor(lv->_lv) : nullptr;
        r.next->text = next ? "Next: " + next->des : "Fully upgraded";
    }
    // Rows from the first unused one on are hidden, which also clears rows left over from an
    // earlier fill.
    for (size_t i = row; i < skillRows.size(); ++i)
        skillRows[i].root->Activate(false);
    if (auto* t = emptySkills.Get()) t->entity().Activate(row == 0);
    size_t tile = 0, taken = 0;
    for (const CardDef& c : Cards()) {
        if (c.kind != CardKind::Stat || tile >= statTiles.size()) continue;
        const game::LevelSkillManager* lv = LevelOf(um, c);
        const int picks = lv ? lv->_lv : 0;
        // The tile index advances for untaken cards as well, which keeps each tile with the card
        // whose look it was built with; only `taken` decides the position on screen.
        const StatTile& t = statTiles[tile++];
        t.root->Activate(picks > 0);
        t.count->text = "x" + std::to_string(picks);
        if (picks <= 0) continue;
        // Taken cards side by side from the left.
        if (auto* rt = t.root->Get<engine::RectTransform>())
            rt->anchoredPosition.x = 6.0f + 36.0f * static_cast<float>(taken);
        // Counts visible tiles only: the third taken card lands at 6 + 36 * 2 = 78, wherever it
        // stands among the stat cards.
        ++taken;
    }
    if (auto* t = emptyStats.Get()) t->entity().Activate(taken == 0);
}

void MagicBookView::FillCombos() {
    const game::UpgradeManager* um = cards.Get();
    const game::Skill_Combo* owned = combos.Get();
    // Stops at the shorter of the two lists, so a row without a recipe is never matched to one.
    for (size_t i = 0; i < comboRows.size() && i < kComboRecipes.size(); ++i) {
        const ComboRecipe& recipe = kComboRecipes[i];
        const CardDef* skill = CardById(recipe.skillCard);
        const game::LevelSkillManager* lv = skill ? LevelOf(um, *skill) : nullptr;
        const bool learnt = lv && lv->_lv >= 1;
        // recipe.flag is a pointer to a member of Skill_Combo, so each recipe names the flag that
        // tells whether its combo is owned.
        const bool has = owned && owned->*recipe.flag;
        const ComboRow& r = comboRows[i];
        r.recipe->text = (skill ? skill->title : std::string(recipe.skillCard)) + " + its combo gem";
        // Owned is tested first and wins even if the skill's level can't be read. The text, its
        // colour and the gem's fading follow the same two flags.
        r.state->text = has ? "Owned" : learnt ? "In chests" : "Learn it";
        r.state->color = has ? def.owned : learnt ? def.offered : engine::kDefaultTheme.mutedText;
        r.gem->color = has || learnt ? Color::White() : Color{1, 1, 1, 0.35f};
    }
}

// Returns null and builds nothing when the panel has no root or body. The manager pointers may be
// null: the fill steps then show nothing learnt or owned.
MagicBookView* BuildMagicBook(World& world, const RunHudRefs& hud, game::GUI_Manager* gui,
                              game::UpgradeManager* cards, game::Skill_Combo* combos,
                              const MagicBookDef& def) {
    const SidePanelRefs& panel = hud.magicBook;
    Entity* root = panel.root.Get();
    Entity* body = panel.body.Get();
    if (!root || !body) return nullptr;
    sidepanel::FitHeight(panel, def.panelHeight);
    if (auto* title = panel.title.Get()) title->fontSize = 30; // clear of the close button
    auto* view = root->Add<MagicBookView>();
    view->cards = cards;
    view->combos = combos;
    view->def = def;
    // The click handlers hold a Ref and test it on each click, instead of keeping the raw view
    // pointer.
    engine::Ref<MagicBookView> ref = view;
    view->skillsTab = Button(world, body, "SkillsTab", kTopLeft, {6, -6}, {140, kTabsHeight - 6}, "Skills",
                             palette::kMagic, 18);
    view->combosTab = Button(world, body, "CombosTab", kTopRight, {-6, -6}, {140, kTabsHeight - 6}, "Combos",
                             palette::kNeutral, 18);
    view->skillsTab->onClick = [ref] {
        if (auto* v = ref.Get()) v->ShowPage(0);
    };
    view->combosTab->onClick = [ref] {
        if (auto* v = ref.Get()) v->ShowPage(1);
    };
    Entity* skills = Page(world, body, "SkillsPage");
    Entity* combosPage = Page(world, body, "CombosPage");
    view->skillsPage = skills;
    view->combosPage = combosPage;
    BuildSkillsPage(world, skills, def, *view);
    BuildCombosPage(world, combosPage, def, *view);
    // Matches m_page, which starts at 0, and the tab colours chosen above.
    combosPage->Activate(false);
    engine::Ref<game::GUI_Manager> guiRef = gui;
    sidepanel::AddCloseButton(world, panel, [guiRef] {
        if (game::GUI_Manager* g = guiRef.Get()) g->ActiveMagicBook();
    });
    return view;
}

} // namespace content
