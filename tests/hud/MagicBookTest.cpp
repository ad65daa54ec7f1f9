// The magic book on the real run scene, headless: learnt skills with their pips and next step, the
// stat cards taken, and the combos with their skill and whether they are owned, on its two pages.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "content/hud/MagicBook.h"
#include "content/progression/CardCatalog.h"
#include "engine/ui/UiButton.h"
#include "game/hud/GUI_Manager.h"
#include "game/progression/LevelSkillManager.h"
#include "game/progression/LevelSystem.h"
#include "game/progression/UpgradeManager.h"
#include "game/run/GameManager.h"
#include "game/skills/combo/Skill_Combo.h"
#include "support/RealRun.h"

namespace {

using U = game::UpgradeManager;

// The test picks upgrades through the hero's own UpgradeManager, opens the book from the pause
// menu and compares its rows with the state of the live cards. Cards are named by pointers to
// members of UpgradeManager, so the same pointer can pick a card and later find its level. The
// picks and the combo flag must come before the book is opened, since the checks expect them to be
// there already. The skills page is read first, then the combos tab is clicked, and last the book
// is closed.
class MagicBook : public test_support::RealRun {
  protected:
    U* Cards() { return W().FindByTag("Player")->Get<game::LevelSystem>()->UpgradeManager.Get(); }
    // The member pointer is turned into its operation and applied as an upgrade. Picking the same
    // card again raises its level, and the frame lets the change settle before the next pick.
    void Pick(engine::Ref<engine::Entity> U::*card) {
        Cards()->CallOperation(U::OperationFor(card));
        Frame();
    }
    content::MagicBookView* Book() { return Find<content::MagicBookView>(); }
    game::GUI_Manager* Gui() { return game::GameManager::gm->Get<game::GUI_Manager>(); }
};

TEST_F(MagicBook, ShowsTheRunsSkillsStatCardsAndCombos) {
    Boot(test_support::DebugRun(2), test_support::RunSetup().Picture());
    Pick(&U::tornado);
    Pick(&U::tornado);
    Pick(&U::tornado); // level 3
    Pick(&U::Shuriken);
    Pick(&U::armor);
    // The combo is granted by its flag alone, without a chest, so one row can be checked as owned.
    W().FindByTag("Player")->Get<game::Skill_Combo>()->isComboTornado = true;

    Gui()->ActivePauseMenu();
    Gui()->ActiveMagicBook();
    Frame();
    content::MagicBookView* book = Book();
    ASSERT_NE(book, nullptr);
    ASSERT_TRUE(book->entity().IsActiveInTree());
    EXPECT_EQ(book->Page(), 0);
    EXPECT_FALSE(book->emptySkills->entity().IsSelfActive());

    struct Expect {
        const char* title;
        engine::Ref<engine::Entity> U::*card;
    };
    int shown = 0;
    // The book holds rows beyond those in use, so active roots are counted instead of the size of
    // the list.
    for (const auto& row : book->skillRows)
        shown += row.root->IsSelfActive();
    EXPECT_EQ(shown, 2) << "the two learnt skills, nothing else";
    for (const Expect& e : {Expect{"Tornado", &U::tornado}, Expect{"Shuriken", &U::Shuriken}}) {
        SCOPED_TRACE(e.title);
        const auto* lv = (Cards()->*e.card)->Get<game::LevelSkillManager>();
        const content::MagicBookView::SkillRow* row = nullptr;
        // Inactive rows are skipped, so the title of an unused row can never match.
        for (const auto& r : book->skillRows)
            if (r.root->IsSelfActive() && r.title->text == e.title) row = &r;
        ASSERT_NE(row, nullptr);
        int on = 0;
        // A pip counts as lit only when its colour equals pipOn exactly. Tornado, picked three
        // times, must show three.
        for (const auto& pip : row->pips)
            on += pip->color == book->def.pipOn;
        EXPECT_EQ(on, lv->_lv);
        // The entry looked up with the current level is the one announced as the next step.
        EXPECT_EQ(row->next->text, "Next: " + lv->EntryFor(lv->_lv)->des);
    }
    int stats = 0;
    for (const auto& t : book->statTiles)
        if (t.root->IsSelfActive()) {
            ++stats;
            EXPECT_EQ(t.count->text, "x1");
        }
    EXPECT_EQ(stats, 1) << "the armour card";
    test_support::WriteShot(*platform, "magic_book_skills.png");

    book->combosTab->Click();
    Frame();
    EXPECT_EQ(book->Page(), 1);
    EXPECT_TRUE(book->combosPage->IsSelfActive());
    EXPECT_FALSE(book->skillsPage->IsSelfActive());
    // Indexing the map with a title that is not there yields an empty string, so a missing combo
    // shows up as a failed comparison.
    std::map<std::string, std::string> state;
    for (const auto& r : book->comboRows)
        state[r.title->text] = r.state->text;
    // One combo for each state: owned, skill learnt but combo not yet owned, and skill not learnt.
    EXPECT_EQ(state["TORNADO RING"], "Owned");
    EXPECT_EQ(state["TRIPLE SHURIKEN"], "In chests") << "learnt, not owned yet";
    EXPECT_EQ(state["SPEAR RISE"], "Learn it");
    EXPECT_EQ(book->comboRows.size(), 8u);
    test_support::WriteShot(*platform, "magic_book_combos.png");

    // The call that opened the book also closes it.
    Gui()->ActiveMagicBook();
    Frame();
    EXPECT_FALSE(book->entity().IsActiveInTree()) << "the button closes it again";
}

} // namespace
