#pragma once
// The pause screen's magic book: the run's skill book in two pages. "Skills": every learnt skill
// with its level pips and what its next card step gives, and the stat cards taken. "Combos": which
// skill and which combo gem make each combo, and which are owned. Refreshed while it is open.
#include <array>
#include <vector>

#include "content/hud/RunHud.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"

namespace game {
class GUI_Manager;
class UpgradeManager;
class Skill_Combo;
} // namespace game

namespace content {

/// Layout of the book (reference px).
struct MagicBookDef {
    float panelHeight = 560;
    int skillRows = 7;
    float rowHeight = 46, rowStep = 49;
    int pips = 10;
    engine::Color pipOn = engine::Color::Hex(0xFFD34D);
    engine::Color pipOff = engine::Color::Hex(0x0A0E18);
    engine::Color owned = engine::Color::Hex(0x6BE38A);
    engine::Color offered = engine::Color::Hex(0x7FE3FF);
};

class MagicBookView : public engine::Behaviour<MagicBookView> {
  public:
    struct SkillRow {
        engine::Ref<engine::Entity> root;
        engine::Ref<engine::UiImage> icon;
        engine::Ref<engine::UiText> title, next;
        std::vector<engine::Ref<engine::UiImage>> pips;
    };
    struct StatTile {
        engine::Ref<engine::Entity> root;
        engine::Ref<engine::UiImage> icon;
        engine::Ref<engine::UiText> count;
    };
    struct ComboRow {
        engine::Ref<engine::UiImage> gem;
        engine::Ref<engine::UiText> title, recipe, state;
        engine::Ref<engine::Entity> veil;
    };

    engine::Ref<game::UpgradeManager> cards;
    engine::Ref<game::Skill_Combo> combos;
    engine::Ref<engine::Entity> skillsPage, combosPage;
    engine::Ref<engine::UiButton> skillsTab, combosTab;
    engine::Ref<engine::UiText> emptySkills, emptyStats;
    std::vector<SkillRow> skillRows;
    std::vector<StatTile> statTiles;
    std::vector<ComboRow> comboRows;
    MagicBookDef def;

    void OnActivate() override;
    void Update() override;
    /// Shows page 0 (skills) or 1 (combos).
    void ShowPage(int page);
    int Page() const { return m_page; }

  private:
    int m_page = 0;
    void FillSkills();
    void FillCombos();
};

/// Fills `hud.magicBook`; its close button goes through `gui`'s ActiveMagicBook.
MagicBookView* BuildMagicBook(engine::World& world, const RunHudRefs& hud, game::GUI_Manager* gui,
                              game::UpgradeManager* cards, game::Skill_Combo* combos,
                              const MagicBookDef& def = {});

} // namespace content
